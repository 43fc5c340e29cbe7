// Files the game reads from disk: particle property lists and the settings store.
#include "FuzzTargets.hpp"

#include "FuzzEngine.hpp"

#include "engine/particles/ParticleFile.hpp"
#include "engine/store/KeyValueStore.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {
namespace {

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

int particleFile(const std::uint8_t* data, std::size_t size) {
    eng::parseParticleFile(asText(data, size), "fuzz.plist");
    return 0;
}

// Whatever the file held, a store written after loading it loads again with the value written.
int storeFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzEngine().files().writablePath() + "settings.json";
    writeFile(path, data, size);
    {
        eng::KeyValueStore store(path);
        store.getInt("useCase", 2);
        store.getString("rulesMetaResponce", "NULL");
        store.setBool("touchState", true);
        store.flush();
    }
    const eng::KeyValueStore reloaded(path);
    if (!reloaded.getBool("touchState", false)) std::abort();
    return 0;
}

}  // namespace fuzz
