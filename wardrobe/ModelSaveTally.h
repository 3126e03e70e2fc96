#pragma once

// Counts the answers to the parts one model save sent: the save is over once every part has
// been answered, and saved only when every answer said so.
class ModelSaveTally {
public:
    enum class Outcome { Pending, Saved, Failed };

    void start(int parts);
    int expected() const { return m_expected; }
    // One answer of the server ("responseCode"); an answer to no save started here is Pending.
    Outcome answer(int code);

private:
    int m_expected = 0;
    int m_answers = 0;
    bool m_failed = false;
};
