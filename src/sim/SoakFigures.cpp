/*
 * Reads the live counts from the engine and its scene, adds the memory figures of the process, and
 * formats the result as one line of text.
 */
#include "sim/SoakFigures.h"

#include "host/core/Engine.h"
#include "host/core/HandleOwner.h"
#include "host/core/HandleTable.h"
#include "host/navigation/NavigationModule.h"
#include "sim/ProcessMemory.h"

SoakFigures SoakFigures::of(host::Engine& engine) {
    SoakFigures figures;
    host::Scene& scene = engine.scene();
    figures.objects = scene.objectCount();
    figures.handles = engine.handles().liveCount();
    figures.routines = scene.routines().runningCount();
    figures.delayedCalls = scene.delayedCalls().pendingCount();
    // The count keeps its initial 0 when the engine has no navigation module or the module has no
    // crowd, so 0 does not prove that a crowd exists.
    if (const host::NavigationModule* navigation = engine.module<host::NavigationModule>())
        if (const host::NavCrowd* crowd = navigation->crowd()) figures.navAgents = crowd->agentCount();
    figures.heapBytes = ProcessMemory::heapBytesInUse();
    figures.peakResidentKilobytes = ProcessMemory::peakResidentKilobytes();
    return figures;
}

// Heap bytes are divided down to whole kilobytes, so 2047 bytes print as 1 KB; the peak is in
// kilobytes already.
std::string SoakFigures::line(int matchNumber) const {
    return "stats " + std::to_string(matchNumber) + ": objects " + std::to_string(objects) + ", handles " +
           std::to_string(handles) + ", routines " + std::to_string(routines) + ", delayed calls " +
           std::to_string(delayedCalls) + ", nav agents " + std::to_string(navAgents) + ", heap " +
           std::to_string(heapBytes / 1024) + " KB, peak rss " + std::to_string(peakResidentKilobytes) + " KB";
}
