-- Turns the authoring tables into rules, links and suites. Runs after every other script.

-- Every application's standard places, after the items its block names itself.
INSERT INTO app_file (bundle_id, role, pattern)
SELECT a.bundle_id, p.role, p.folder || a.bundle_id || p.suffix
FROM apps a, standard_place p
ORDER BY a.id, p.rowid;

-- One rule per distinct item, numbered after the rules written by hand, in the order the items
-- first appear. The seed row only fixes where the numbering starts.
CREATE TEMP TABLE file_rule (
    rule_id INTEGER PRIMARY KEY,
    role TEXT,
    pattern TEXT,
    is_regex INTEGER,
    location TEXT,
    scope TEXT,
    UNIQUE (role, pattern, is_regex, location)
);
INSERT INTO file_rule (rule_id) SELECT max(id) FROM rules;
INSERT OR IGNORE INTO file_rule (role, pattern, is_regex, location)
SELECT role, pattern, is_regex, location FROM app_file ORDER BY rowid;
DELETE FROM file_rule WHERE role IS NULL;

-- A literal path takes part in the scanners' verdicts, with scope any: whatever a scanner looks
-- at (a child of a Library folder, an item of a maker's folder it expands) is then attributed to
-- its application. Key rules cost matching one look-up per path whatever their number, so every
-- literal path can take part. Expressions and receipts only make up their applications'
-- fingerprints: without a scope they are in no rule set, and no expression runs on every path.
UPDATE file_rule SET scope = 'any' WHERE is_regex = 0 AND location = '';

INSERT INTO rules (id, action, pattern, is_regex, scope)
SELECT rule_id, role, pattern, is_regex, scope FROM file_rule ORDER BY rule_id;

INSERT INTO app_rules (app_id, rule_id)
SELECT a.id, r.rule_id
FROM app_file f
JOIN apps a ON a.bundle_id = f.bundle_id
JOIN file_rule r ON r.role = f.role AND r.pattern = f.pattern AND r.is_regex = f.is_regex
                AND r.location = f.location
GROUP BY a.id, r.rule_id
ORDER BY min(f.rowid);

INSERT INTO rule_locations (rule_id, location_id)
SELECT r.rule_id, l.id FROM file_rule r JOIN locations l ON l.title = r.location
ORDER BY r.rule_id;

-- Suites: a rule each, without scope (a suite decides nothing about a path), linked to its
-- members.
INSERT INTO rules (action, pattern, is_regex, scope)
SELECT 'suite', name, 0, NULL FROM suite ORDER BY rowid;

INSERT INTO suites (rule_id, parent_folder_is_suite)
SELECT r.id, s.parent_folder_is_suite
FROM suite s JOIN rules r ON r.action = 'suite' AND r.pattern = s.name
ORDER BY r.id;

INSERT INTO app_rules (app_id, rule_id)
SELECT a.id, r.id
FROM suite_member m
JOIN apps a ON a.bundle_id = m.bundle_id
JOIN rules r ON r.action = 'suite' AND r.pattern = m.suite
ORDER BY m.rowid;

INSERT INTO suite_main_apps (rule_id, app_id)
SELECT r.id, a.id
FROM suite_member m
JOIN apps a ON a.bundle_id = m.bundle_id
JOIN rules r ON r.action = 'suite' AND r.pattern = m.suite
WHERE m.is_main = 1
ORDER BY m.rowid;

-- What must not reach the shipped file. Each query lists offenders; a row makes the build fail
-- with the constraint's name.
CREATE TEMP TABLE offence (
    what TEXT,
    CONSTRAINT "an application is linked to no rule" CHECK (what <> 'unlinked app'),
    CONSTRAINT "a suite has no main application" CHECK (what <> 'suite without main'),
    CONSTRAINT "an attribution rule is written by hand" CHECK (what <> 'hand-written attribution')
);
INSERT INTO offence
SELECT 'unlinked app' FROM apps WHERE id NOT IN (SELECT app_id FROM app_rules);
INSERT INTO offence
SELECT 'suite without main' FROM suite
WHERE name NOT IN (SELECT suite FROM suite_member WHERE is_main = 1);
INSERT INTO offence
SELECT 'hand-written attribution' FROM rules
WHERE action IN ('app', 'cache', 'data') AND id NOT IN (SELECT rule_id FROM file_rule);
