// Readies the heap for pictures. They come and go by the megabyte, and getting fresh pages from the system
// takes longer than decoding into them.
#pragma once

namespace frostfin::platform {

/// From now on a picture gets the memory of the last one freed, and what is new comes in large pages.
void prepareHeapForPictures();

/// Gives the heap's unused pages back to the system. What is allocated next pays for fresh ones.
void releaseFreeMemory();

}  // namespace frostfin::platform
