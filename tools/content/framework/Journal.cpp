/*
 * Stores the builder's records as lines of text and reads them back. Loading attaches each input
 * and output to the job line last seen, so the order of lines carries meaning. Anything that does
 * not parse discards the whole journal, so a damaged file costs a full build but never yields half
 * a record.
 */
#include "tools/content/framework/Journal.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "tools/content/framework/Workspace.h"

// Each line is "<tag> <number> <text>". A job's line, whose number is its stage, precedes its inputs and outputs.

namespace Content {
namespace {

constexpr char kSucceededJob = 'J';
constexpr char kFailedJob = 'F';
constexpr char kInput = '<';
constexpr char kOutput = '>';

void AppendLine(std::string& lines, char tag, uint64_t number, std::string_view text) {
    fmt::format_to(std::back_inserter(lines), "{} {} {}\n", tag, number, text);
}

}  // namespace

Journal LoadJournal(const std::filesystem::path& file) {
    Journal journal;
    std::ifstream stream(file);
    JobRecord* record = nullptr;
    char tag = 0;
    uint64_t number = 0;
    std::string text;
    // Skips exactly one space after the number and takes the rest of the line, so names may
    // contain spaces.
    while (stream >> tag >> number && stream.ignore() && std::getline(stream, text)) {
        if (tag == kSucceededJob || tag == kFailedJob) {
            // Stays valid while further jobs are inserted, because the entries of a std::map do
            // not move.
            record = &journal[text];
            record->stage = static_cast<Stage>(number);
            record->succeeded = tag == kSucceededJob;
        } else if (record && !text.empty() && (tag == kInput || tag == kOutput)) {
            (tag == kInput ? record->inputs : record->outputs).emplace(text, number);
        } else {
            // Reached by an unknown tag, an empty file name, or an input or output ahead of the
            // first job.
            return {};
        }
    }
    // Only reading up to the end of the file counts as success. A number that does not parse stops
    // the loop earlier, and a missing file never gets as far as its end.
    return stream.eof() ? journal : Journal();
}

void SaveJournal(const Journal& journal, const std::filesystem::path& file) {
    std::string lines;
    for (const auto& [name, record] : journal) {
        // The tag alone carries success or failure, which leaves the number free for the stage.
        AppendLine(lines, record.succeeded ? kSucceededJob : kFailedJob, static_cast<uint64_t>(record.stage), name);
        for (const auto& [input, fingerprint] : record.inputs) AppendLine(lines, kInput, fingerprint, input);
        for (const auto& [output, fingerprint] : record.outputs) AppendLine(lines, kOutput, fingerprint, output);
    }
    WriteFileIfChanged(file, lines);
}

}  // namespace Content
