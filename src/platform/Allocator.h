#pragma once

namespace Allocator {

// An editor allocates and frees buffers of whole documents (megabytes) at a time: a generated page,
// its UTF-8 copy, the undo record. With the C library's defaults each such buffer is mapped fresh
// and handed back to the system when freed, so every repetition pays for faulting its pages in
// again. This keeps up to 64 MB of freed memory for reuse and serves buffers up to 32 MB from it.
// Called once at the start of the program (and of the benchmarks that measure its document paths).
void keepDocumentBuffers();

} // namespace Allocator
