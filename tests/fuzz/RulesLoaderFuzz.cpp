// Fuzz target of the rules database loader (libFuzzer); `make fuzz` builds and runs it with the
// seeds in corpus/rules_loader_fuzz/.
//
// The first byte chooses what the rest is: 0 protected bytes as downloaded; 1 a rules file on
// disk (plain source or protected, as Database::load decides); 2 a plain SQLite file encrypted
// under the program's key first, so that the protected loader reads contents no writer made;
// 3 a fingerprint payload; 4 an app-links payload. Every input must load or be refused with one
// of the loading errors; anything else is a finding. Files are written to a folder of its own
// under $TMPDIR (else /tmp), removed when the run ends.
//
// Seeds, each behind its mode byte: rules-golden.dat as protected bytes; rules-source.sql run
// into a plain SQLite file; the golden file decrypted (its tables exported to a plain SQLite
// file with sqlcipher_export), which mutations change without breaking the cipher's checks, so
// they reach the loader's reading of every table; a fingerprint and an app-links payload. The
// SQLite seeds were vacuumed with a page size of 512 to keep them small.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <system_error>

#include "engine/rules/Database.h"
#include "engine/rules/PayloadReader.h"
#include "engine/rules/RuleKey.h"
#include "engine/rules/RulesCipher.h"

using namespace lumora::engine;

namespace {

const std::string& folder() {
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string name = std::string(base && *base ? base : "/tmp") + "/lumora-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        return name;
    }();
    return path;
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The plain file's tables copied into a new protected file; false when SQLite refuses it.
bool encrypt(const std::string& plain, const std::string& output) {
    ::unlink(output.c_str());
    sqlite3* handle = nullptr;
    bool ok = sqlite3_open_v2(plain.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    auto key = RuleKey::databaseKey();
    std::string hex;
    for (auto byte : key) {
        char two[3];
        std::snprintf(two, sizeof(two), "%02x", byte);
        hex += two;
    }
    std::string sql = "ATTACH DATABASE '" + output + "' AS sealed KEY \"x'" + hex +
                      "'\"; PRAGMA sealed.cipher_page_size = 1024;"
                      "SELECT sqlcipher_export('sealed'); DETACH DATABASE sealed;";
    ok = ok && sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return ok;
}

template <typename Load>
void refusedOrLoaded(Load load) {
    try {
        load();
    } catch (const SQLiteDatabase::Failure&) {
    } catch (const DatabaseFailure&) {
    } catch (const PayloadReader::Truncated&) {
    } catch (const std::system_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string file = folder() + "/input";
    switch (data[0] % 5) {
        case 0:
            refusedOrLoaded([&] { Database::loadProtected(bytes); });
            break;
        case 1:
            writeFile(file, bytes);
            refusedOrLoaded([&] { Database::load(file); });
            break;
        case 2: {
            writeFile(file, bytes);
            const std::string sealed = folder() + "/sealed";
            if (encrypt(file, sealed)) refusedOrLoaded([&] { Database::loadProtected(sealed); });
            break;
        }
        case 3:
            refusedOrLoaded([&] { AppFingerprint::decoded(bytes); });
            break;
        default:
            refusedOrLoaded([&] { Database::linkedApps(bytes); });
            break;
    }
    return 0;
}
