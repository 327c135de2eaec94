// OpenSSL set up for the whole life of the process, with no clean-up of its own at exit.
//
// OpenSSL's clean-up at exit deletes the thread keys through which each thread frees its error
// queue, so a thread that ends later in the exit (a thread joined by a static destructor) leaves
// its queue behind. Without that clean-up the library's memory simply goes with the process.
// Every source that uses OpenSSL calls this while the program's statics are made, before any
// other use can register the clean-up; later calls cost nothing.
#pragma once

namespace lumora::platform {

// True once OpenSSL is set up.
bool setUpCryptoLibrary();

}  // namespace lumora::platform
