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
