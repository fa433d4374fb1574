// The content host's catalogue, whose names and digests become addresses and file names.

#include "FuzzTarget.h"
#include "services/downloads/Catalogue.h"

using FuzzTarget::Expect;
using FuzzTarget::TryRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto catalogue = TryRead([&] { return Catalogue::Parse(FuzzTarget::Text(data, size)); });
    if (!catalogue)
        return 0;
    for (const Catalogue::Entry& entry : catalogue->assets) {
        // Checked on the parsed entry, so a catalogue that Parse accepts with a name like "a/b" or
        // ".." fails the run.
        Expect(entry.Name().find_first_of("/\\") == std::string_view::npos && entry.Name() != "..",
               "a name stays inside the asset folder");
        // Find must return this very entry. If two entries shared a name, one address could not
        // match both.
        Expect(catalogue->Find(entry.Name()) == &entry, "each name is listed once");
        Expect(!entry.Matches(""), "an empty download is never the asset");
    }
    const auto again = TryRead([&] { return Catalogue::Parse(catalogue->Write()); });
    // An empty result fails too: Parse may refuse outside bytes, but not what Write made.
    Expect(again && again->Write() == catalogue->Write(), "a written catalogue reads back");
    return 0;
}
