// libpantryparade.so as Android loads it: segments aligned for 16 KB pages, only the entries the
// app's side calls exported, the whole game inside, and no path of the machine that built it.
// The desktop program runs the same library.
#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::string contentsOf(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the tests need of an ELF file, for either class (arm32 builds are 32-bit).
struct ElfFacts {
    bool valid = false;
    std::vector<unsigned long long> loadAlignments;
    std::set<std::string> definedDynamicSymbols;
    std::set<std::string> needed;
};

template <typename Ehdr, typename Phdr, typename Shdr, typename Sym, typename Dyn>
ElfFacts factsOf(const std::string& file) {
    ElfFacts facts;
    const auto at = [&](auto offset, auto size) { return offset + size <= file.size(); };
    if (!at(0, sizeof(Ehdr))) return facts;
    const auto* header = reinterpret_cast<const Ehdr*>(file.data());
    const auto* programs = reinterpret_cast<const Phdr*>(file.data() + header->e_phoff);
    const auto* sections = reinterpret_cast<const Shdr*>(file.data() + header->e_shoff);
    if (!at(header->e_phoff, header->e_phnum * sizeof(Phdr)) || !at(header->e_shoff, header->e_shnum * sizeof(Shdr)))
        return facts;
    for (int i = 0; i < header->e_phnum; ++i)
        if (programs[i].p_type == PT_LOAD) facts.loadAlignments.push_back(programs[i].p_align);
    for (int i = 0; i < header->e_shnum; ++i) {
        const Shdr& section = sections[i];
        if (section.sh_link >= header->e_shnum) continue;
        const Shdr& names = sections[section.sh_link];
        if (!at(section.sh_offset, section.sh_size) || !at(names.sh_offset, names.sh_size)) return facts;
        const char* strings = file.data() + names.sh_offset;
        if (section.sh_type == SHT_DYNSYM) {
            const auto* symbols = reinterpret_cast<const Sym*>(file.data() + section.sh_offset);
            // The arm64 linker adds a nameless section symbol, which exports nothing.
            for (std::size_t s = 1; s < section.sh_size / sizeof(Sym); ++s)
                if (symbols[s].st_shndx != SHN_UNDEF && symbols[s].st_name != 0 && symbols[s].st_name < names.sh_size)
                    facts.definedDynamicSymbols.insert(strings + symbols[s].st_name);
        }
        if (section.sh_type == SHT_DYNAMIC) {
            const auto* entries = reinterpret_cast<const Dyn*>(file.data() + section.sh_offset);
            for (std::size_t d = 0; d < section.sh_size / sizeof(Dyn); ++d)
                if (entries[d].d_tag == DT_NEEDED && entries[d].d_un.d_val < names.sh_size)
                    facts.needed.insert(strings + entries[d].d_un.d_val);
        }
    }
    facts.valid = true;
    return facts;
}

ElfFacts factsOf(const std::string& file) {
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) return {};
    if (file[EI_CLASS] == ELFCLASS64) return factsOf<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr, Elf64_Sym, Elf64_Dyn>(file);
    return factsOf<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr, Elf32_Sym, Elf32_Dyn>(file);
}

class Library : public testing::Test {
protected:
    static void SetUpTestSuite() {
        file = new std::string(contentsOf(PANTRY_LIBRARY));
        facts = new ElfFacts(factsOf(*file));
    }
    static void TearDownTestSuite() {
        delete facts;
        delete file;
    }
    static std::string* file;
    static ElfFacts* facts;
};

std::string* Library::file = nullptr;
ElfFacts* Library::facts = nullptr;

TEST_F(Library, EveryLoadedSegmentIsAlignedForSixteenKilobytePages) {
    ASSERT_TRUE(facts->valid);
    ASSERT_FALSE(facts->loadAlignments.empty());
    for (const unsigned long long alignment : facts->loadAlignments) EXPECT_EQ(alignment % 16384, 0u) << alignment;
}

TEST_F(Library, ExportsTheStartEntryTheLoadHooksAndTheBridgeEntryOnly) {
    ASSERT_TRUE(facts->valid);
    EXPECT_EQ(facts->definedDynamicSymbols,
              (std::set<std::string>{"SDL_main", "JNI_OnLoad", "JNI_OnUnload",
                                     "Java_com_Orlaby_PantryParade_AndroidNDKHelper_CPPNativeCallHandler"}));
}

TEST_F(Library, HoldsTheWholeGame) {
    // A search folder, a screen's scene file and a line of the banner squeeze: app, menus, core.
    // Texts kept as such: arm64 builds a short std::string's bytes from immediates instead.
    for (const char* piece : {"starsPop", "selection_clouds.csb", "scale of scene"})
        EXPECT_NE(file->find(piece), std::string::npos) << piece;
}

TEST_F(Library, NamesNoFolderOfTheMachineThatBuiltIt) {
    for (const char* folder : {PANTRY_SOURCE_DIR, PANTRY_BINARY_DIR})
        EXPECT_EQ(file->find(folder), std::string::npos) << folder;
}

TEST(DesktopProgram, RunsTheSameLibrary) {
    const ElfFacts program = factsOf(contentsOf(PANTRY_PROGRAM_FILE));
    ASSERT_TRUE(program.valid);
    EXPECT_TRUE(program.needed.count("libpantryparade.so"));
}

}  // namespace
