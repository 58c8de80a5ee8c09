/*
 * Runs one Jsonnet source in a virtual machine of its own and returns the JSON text. For imports
 * the library calls OnJsonnetImport, which passes them to Importer to find the file among the
 * sources and note each place tried.
 */
#include "bake/build/Jsonnet.h"

#include "bake/frame/Recipe.h"

extern "C" {
#include <libjsonnet.h>
}

#include <array>
#include <memory>

namespace bake {

namespace {

constexpr unsigned JsonnetStackFrames = 4000;
/// Collecting rarely trades a little memory for a much faster evaluation.
constexpr unsigned JsonnetObjectsBeforeCollecting = 500'000;

struct Importer {
    JsonnetVm* machine;
    Sources& sources;
    Digests& inputs;

    char* HandOver(std::string_view text) const {
        // The library frees these buffers itself, so they must come from its own allocator. For
        // "abc" it gives 4 bytes; copy returns 3, the index of the closing zero.
        char* copy = jsonnet_realloc(machine, nullptr, text.size() + 1);
        copy[text.copy(copy, text.size())] = '\0';
        return copy;
    }

    char* Import(const char* base, const char* wanted, char** foundAt, int* success) const {
        for (const std::filesystem::path folder : std::array{base, "lib", ""}) {
            const std::string name = (folder / wanted).lexically_normal().generic_string();
            const Sources::File& file = sources.Get(name);
            // Noted before the check, so places without a file count as inputs too. A file that
            // appears there later would win the search, and the recorded outcome must not outlast
            // that.
            inputs[name] = file.digest;
            if (file.bytes) {
                *foundAt = HandOver(name);
                *success = 1;
                return HandOver(*file.bytes);
            }
        }
        // With success still 0, the library takes this text as the error message.
        return HandOver("no such file beside this one or in lib/");
    }
};

char* OnJsonnetImport(void* context, const char* base, const char* wanted, char** foundAt, int* success) {
    const auto& importer = *static_cast<const Importer*>(context);
    *success = 0;
    // The caller is a C interface, which an exception must not cross; it goes back as an error
    // text instead.
    try {
        return importer.Import(base, wanted, foundAt, success);
    } catch (const std::exception& error) {
        return importer.HandOver(error.what());
    }
}

}  // namespace

std::string EvaluateJsonnet(const std::string& name, Sources& sources, Digests& inputs) {
    const std::unique_ptr<JsonnetVm, decltype(&jsonnet_destroy)> machine(jsonnet_make(), &jsonnet_destroy);
    Importer importer{machine.get(), sources, inputs};
    jsonnet_import_callback(machine.get(), &OnJsonnetImport, &importer);
    jsonnet_max_stack(machine.get(), JsonnetStackFrames);
    jsonnet_gc_min_objects(machine.get(), JsonnetObjectsBeforeCollecting);

    int failed = 0;
    char* answer =
        jsonnet_evaluate_snippet(machine.get(), name.c_str(), sources.Get(name).bytes.value().c_str(), &failed);
    std::string text = answer;
    // A size of 0 frees the buffer. This comes before the check because a failed evaluation also
    // returns a buffer, holding the error message.
    jsonnet_realloc(machine.get(), answer, 0);
    if (failed) throw BakeError(name + ": " + text);
    return text;
}

}  // namespace bake
