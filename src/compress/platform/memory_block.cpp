#include "compress/platform/memory_block.h"

namespace qx::compress {
namespace {

MemorySource*& ActiveSource()
{
    static MemorySource* source = &HeapMemorySource();
    return source;
}

} // namespace

ScopedMemorySource::ScopedMemorySource(MemorySource& source) : ScopedReplace(ActiveSource(), source) {}

void* AllocBlock(std::size_t bytes) { return ActiveSource()->Allocate(bytes); }

void FreeBlock(void* block)
{
    if (block != nullptr) ActiveSource()->Release(block);
}

} // namespace qx::compress
