# Values the application ships in its Info.plist. Keys and URLs are build settings, never code
# literals; override any of them with -D<NAME>=<value> when configuring.

# "LRAPIURL": base URL of the product's API server (rules below "v2/rules/", the update feed at
# "v2/appcast.xml"). Empty until the server is known: with no URL the application makes no
# requests at all and keeps the rules it ships.
set(LUMORA_API_URL "" CACHE STRING "Base URL of the API server (Info.plist LRAPIURL)")

# "LRRulesKeys": the Ed25519 public keys that may sign rules manifests, as comma-separated Base64
# texts of their 32-byte raw form. The private halves are never kept in this repository.
set(LUMORA_RULES_KEYS "GmQzx1CQhq+eV08VasXt8ushSzjbsVlUSGZ5emcVws0="
    CACHE STRING "Public keys that may sign rules manifests (Info.plist LRRulesKeys)")

# The update framework's public key (Info.plist "LRUpdatePublicKey"), with which downloaded
# updates of the application are verified. Empty on Linux: the package manager updates the
# program, so the application has no update feed.
set(LUMORA_UPDATE_PUBLIC_KEY "" CACHE STRING "Public key of signed updates (Info.plist LRUpdatePublicKey)")

# The version shown to the user ("CFBundleShortVersionString") and the build number
# ("CFBundleVersion"), which tells the first launch of a new build.
set(LUMORA_VERSION "1.0" CACHE STRING "Version of the application")
set(LUMORA_BUILD_NUMBER "1" CACHE STRING "Build number of the application")

# The product's web page and where the screenshots of its software-centre listing are published
# (the AppStream metainfo file); the pictures themselves are app/resources/screenshots/.
set(LUMORA_HOMEPAGE_URL "https://lumora.zelto.com/" CACHE STRING "The product's web page")
set(LUMORA_SCREENSHOTS_URL "https://lumora.zelto.com/screenshots/"
    CACHE STRING "Where the listing's screenshots are published")
# The day this version was released (the listing's release entry), YYYY-MM-DD.
set(LUMORA_RELEASE_DATE "2026-12-01" CACHE STRING "Release date of this version")
