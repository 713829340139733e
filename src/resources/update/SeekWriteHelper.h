/// Writes a batch of texts into a file, each at its own offset, leaving the rest of the file as it is.
#pragma once

#include "platform/Files.h"

class SeekWriteHelper {
public:
    explicit SeekWriteHelper(Platform::Path file) : m_strFilePath(std::move(file)) {}

    void BeginWrite() { m_tasks.clear(); }
    void AddWriteTask(int32_t offset, std::string text) { m_tasks.push_back({offset, std::move(text)}); }
    /// Continues where the task before it ends.
    void AddWriteTask(std::string text) { AddWriteTask(kContinue, std::move(text)); }
    /// Performs the tasks in order, and returns once they are on the disk. A failure is logged, drops the rest and
    /// gives false.
    bool EndWrite();

private:
    static constexpr int32_t kContinue = -1;

    struct WriteTask {
        int32_t m_nSeek;
        std::string m_strData;
    };

    Platform::Path m_strFilePath;
    std::vector<WriteTask> m_tasks;
};
