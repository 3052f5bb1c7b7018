#pragma once

// Which result section (1-5) the result page shows, and where Next and Back
// lead from it. Each move reports the section to show, or 0 when the move is
// not possible; the buttons are enabled exactly while their move is.
class SectionPager
{
public:
    static constexpr int FirstSection = 1;
    static constexpr int LastSection = 5;

    // A new result starts at the first section.
    void start() { m_section = FirstSection; }

    int next() { return m_section >= LastSection ? 0 : ++m_section; }
    int back() { return m_section <= FirstSection ? 0 : --m_section; }

    int section() const { return m_section; }
    bool canGoNext() const { return m_section < LastSection; }
    bool canGoBack() const { return m_section > FirstSection; }

private:
    int m_section = 0;
};
