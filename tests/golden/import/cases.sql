-- Case data of one patient: a fact with a decimal comma, a known argument, a row of another
-- kind and a fact whose value is NULL. The second table holds nothing.
CREATE TABLE "case data" (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20));
INSERT INTO "case data" VALUES ('fact', 'fever', '0,8');
INSERT INTO "case data" VALUES ('argument_known', 'temperature', '38,5');
INSERT INTO "case data" VALUES ('patient', 'Smith', 'J.');
INSERT INTO "case data" VALUES ('fact', 'cough', NULL);
CREATE TABLE archive (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20));
