/*
 * Turns an event into one line of JSON and appends it to the journal, moving a full file aside
 * first.
 */
#include "services/analytics/AnalyticsJournal.h"

#include "services/cloud/CloudJson.h"

#include <fstream>

void AnalyticsJournal::Write(const OutgoingEvent& event, DateTime time) const
{
    CloudJson::Json record{{"time", std::chrono::floor<std::chrono::seconds>(time - UNIX_EPOCH).count()},
                           {"name", event.name},
                           {"parameters", CloudJson::Json::object()}};
    for (const OutgoingEvent::Parameter& parameter : event.parameters)
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    const std::string line = CloudJson::Dump(record) + '\n';

    std::error_code error;
    // The new line counts too: at a limit of 1048576 bytes, a file of 1048500 is moved before a
    // line of 100. A missing file sets the error and skips the move.
    if (const std::uintmax_t size = file_size(file, error); !error && size + line.size() > maxBytes)
        rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line;
}
