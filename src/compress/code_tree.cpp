#include "compress/code_tree.h"

namespace qx::compress {
namespace {

class TreeBuilder {
public:
    TreeBuilder(CodeTreeWork& work, unsigned n, std::uint16_t* freq, std::uint8_t* len, std::uint16_t* code)
        : m_w(work), m_n(n), m_freq(freq), m_len(len), m_code(code)
    {
    }

    unsigned Build()
    {
        unsigned nextNode = m_n;
        m_heapSize = 0;
        m_w.heap[1] = 0;
        for (unsigned i = 0; i < m_n; ++i) {
            m_len[i] = 0;
            if (m_freq[i] != 0) m_w.heap[++m_heapSize] = static_cast<std::uint16_t>(i);
        }
        if (m_heapSize < 2) {
            m_code[m_w.heap[1]] = 0;
            return m_w.heap[1];
        }
        for (unsigned i = m_heapSize / 2; i >= 1; --i) SiftDown(i);

        // Leaves in the order they leave the heap, least frequent first.
        std::uint16_t* leaves = m_code;
        unsigned k = 0;
        while (m_heapSize > 1) {
            const unsigned i = m_w.heap[1];
            if (i < m_n) *leaves++ = static_cast<std::uint16_t>(i);
            m_w.heap[1] = m_w.heap[m_heapSize--];
            SiftDown(1);
            const unsigned j = m_w.heap[1];
            if (j < m_n) *leaves++ = static_cast<std::uint16_t>(j);
            k = nextNode++;
            m_freq[k] = static_cast<std::uint16_t>(m_freq[i] + m_freq[j]);
            m_w.heap[1] = static_cast<std::uint16_t>(k);
            SiftDown(1);
            m_w.left[k] = static_cast<std::uint16_t>(i);
            m_w.right[k] = static_cast<std::uint16_t>(j);
        }
        LimitCodeLengths(k);
        AssignCodes();
        return k;
    }

private:
    // On equal frequencies the left child is taken and the entry being
    // placed stays above its child.
    void SiftDown(unsigned i)
    {
        const unsigned k = m_w.heap[i];
        unsigned j;
        while ((j = 2 * i) <= m_heapSize) {
            if (j < m_heapSize && m_freq[m_w.heap[j]] > m_freq[m_w.heap[j + 1]]) ++j;
            if (m_freq[k] <= m_freq[m_w.heap[j]]) break;
            m_w.heap[i] = m_w.heap[j];
            i = j;
        }
        m_w.heap[i] = static_cast<std::uint16_t>(k);
    }

    void CountLeafDepths(unsigned node, unsigned depth)
    {
        if (node < m_n) {
            ++m_w.lengthCount[depth < kMaxCodeLength ? depth : kMaxCodeLength];
            return;
        }
        CountLeafDepths(m_w.left[node], depth + 1);
        CountLeafDepths(m_w.right[node], depth + 1);
    }

    // Leaves deeper than 16 are counted at 16; the counts are then moved
    // until the code space of 2^16 is filled exactly.
    void LimitCodeLengths(unsigned root)
    {
        for (auto& count : m_w.lengthCount) count = 0;
        CountLeafDepths(root, 0);
        std::uint32_t cum = 0;
        for (unsigned i = 1; i <= kMaxCodeLength; ++i) cum += std::uint32_t{m_w.lengthCount[i]} << (kMaxCodeLength - i);
        while (cum != (std::uint32_t{1} << kMaxCodeLength)) {
            --m_w.lengthCount[kMaxCodeLength];
            for (unsigned i = kMaxCodeLength - 1; i >= 1; --i) {
                if (m_w.lengthCount[i] != 0) {
                    --m_w.lengthCount[i];
                    m_w.lengthCount[i + 1] += 2;
                    break;
                }
            }
            --cum;
        }
        // The least frequent leaves, first in the list, get the longest codes.
        const std::uint16_t* leaf = m_code;
        for (unsigned i = kMaxCodeLength; i >= 1; --i)
            for (unsigned c = m_w.lengthCount[i]; c > 0; --c) m_len[*leaf++] = static_cast<std::uint8_t>(i);
    }

    void AssignCodes()
    {
        std::uint32_t start[kMaxCodeLength + 2] = {};
        for (unsigned i = 1; i <= kMaxCodeLength; ++i) start[i + 1] = (start[i] + m_w.lengthCount[i]) * 2;
        for (unsigned i = 0; i < m_n; ++i) m_code[i] = static_cast<std::uint16_t>(start[m_len[i]]++);
    }

    CodeTreeWork& m_w;
    const unsigned m_n;
    std::uint16_t* const m_freq;
    std::uint8_t* const m_len;
    std::uint16_t* const m_code;
    unsigned m_heapSize = 0;
};

} // namespace

unsigned BuildCodeTree(CodeTreeWork& work, unsigned n, std::uint16_t* freq, std::uint8_t* len, std::uint16_t* code)
{
    return TreeBuilder(work, n, freq, len, code).Build();
}

} // namespace qx::compress
