# Built-in key material of the rules database.
#
# These values decide the key that opens every protected rules database, the pepper of every
# rule key and the parameters of every fragment probe. The writer, the loader and the matcher
# read them from here through generated code; a database written with other values cannot be
# opened. Changing any of them means rebuilding the shipped database. Hexadecimal texts are
# written without separators; each value's length is checked at configure time.

# Two 12-byte strings and a 32-byte table from which the input key material is assembled.
set(LUMORA_RULES_KEY_PART_A "027b10a332199dece42500c1")
set(LUMORA_RULES_KEY_PART_B "199dad56203da82f340d92bc")
set(LUMORA_RULES_KEY_TABLE "fe8c492466083b93e723dbda4194a2dcf1ee914713402290b244b4a35761a936")
# Rotation within the byte, one decimal digit (1 to 7) per position of the table.
set(LUMORA_RULES_KEY_ROTATIONS "37271127246125424264167276471162")

# Salts (16 bytes each) and labels (19, 17 and 16 ASCII characters) of the derivations.
set(LUMORA_RULES_DATABASE_SALT "f10cd4ebc6527a32fb75d9c2184262a1")
set(LUMORA_RULES_PEPPER_SALT "f707b7dbde3f8a72dbe38d85fbcd47c4")
set(LUMORA_RULES_DATABASE_LABEL "lumora.database.key")
set(LUMORA_RULES_PEPPER_LABEL "lumora.key.pepper")
set(LUMORA_RULES_PROBE_LABEL "lumora.probe.mix")

# Domain prefix of the keyed digests: two fixed bytes, then the byte that marks lookup digests
# and the byte that marks sealing digests.
set(LUMORA_RULES_DOMAIN "07cb")
set(LUMORA_RULES_DOMAIN_LOOKUP "32")
set(LUMORA_RULES_DOMAIN_SEALING "0c")
