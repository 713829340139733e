/*
 * Carries out the queued writes through one open file and then syncs it to the disk.
 */
#include "resources/update/SeekWriteHelper.h"

#include "engine/base/Log.h"
#include "platform/OutputFile.h"

bool SeekWriteHelper::EndWrite() {
    // Empties the queue even if writing fails, so that a second call does not repeat the batch.
    const std::vector<WriteTask> tasks = std::exchange(m_tasks, {});
    try {
        // Asked before opening, which may create the file; a new file's folder entry needs its own
        // sync.
        const bool isNew = !Platform::FileExists(m_strFilePath);
        Platform::OutputFile file(m_strFilePath);
        for (const WriteTask& task : tasks) {
            if (task.m_nSeek != kContinue) file.Seek(task.m_nSeek);
            file.Write(Platform::AsBytes(task.m_strData));
        }
        file.Sync();
        if (isNew) Platform::SyncFolder(m_strFilePath.parent_path());
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Engine::Log::Error("SeekWriteHelper EndWrite, Exception : {}", error.what());
        return false;
    }
}
