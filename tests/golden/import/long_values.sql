-- Values of megabytes, as a table may come to hold them by mistake: a number out of range of
-- 8 MiB, a valid argument value of 16 MiB, a long name and a kind of 2 MiB, which is no kind.
CREATE TABLE "long values" (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20));
INSERT INTO "long values" VALUES ('argument_known', 'pressure', '1' || hex(zeroblob(4194304)));
INSERT INTO "long values" VALUES ('argument_known', 'weight', '0,5' || replace(hex(zeroblob(8388608)), '0', ' '));
INSERT INTO "long values" VALUES ('fact', replace(hex(zeroblob(60)), '0', 'a'), '0,7');
INSERT INTO "long values" VALUES (replace(hex(zeroblob(1048576)), '0', 'k'), 'cough', '1');
INSERT INTO "long values" VALUES ('fact', 'fever', '0,8');
