#pragma once

// When a growing list asks for its next page: only once the rows shown reach the count expected
// after the last request, less one page plus one, so a page on its way is not asked for twice
// and a short or repeated page stops further requests until the list is reset.
class ListPaging {
public:
    explicit ListPaging(int pageSize) : m_pageSize(pageSize) {}

    // True, and the expected count raised to shown + a page, when the next page may be asked for.
    bool claimNext(int shown) {
        if (shown + m_pageSize - 1 < m_expected) return false;
        m_expected = shown + m_pageSize;
        return true;
    }
    void reset() { m_expected = 0; }
    int expected() const { return m_expected; }
    int pageSize() const { return m_pageSize; }

private:
    int m_pageSize;
    int m_expected = 0;
};
