-- The data of a clinic, written as SQLite holds text, in UTF-8. "objawy" (symptoms): facts in
-- Polish and a fact in Russian, whose letters code page 1250 lacks. "opisy" (descriptions): the
-- same facts in TEXT columns. "симптомы" (symptoms in Russian): name and value in VARCHAR(400)
-- columns; its own name lacks from code page 1250 too.
CREATE TABLE objawy (rodzaj VARCHAR(20), nazwa VARCHAR(40), "wartość" VARCHAR(20));
INSERT INTO objawy VALUES ('fact', 'gorączka', '0,8');
INSERT INTO objawy VALUES ('fact', 'łzawienie', '0,6');
INSERT INTO objawy VALUES ('fact', 'жар', '1');
INSERT INTO objawy VALUES ('argument_known', 'ciśnienie', '1013,5');
CREATE TABLE opisy (rodzaj TEXT, nazwa TEXT, "wartość" TEXT);
INSERT INTO opisy VALUES ('fact', 'gorączka', '0,8');
CREATE TABLE "симптомы" (kind VARCHAR(20), name VARCHAR(400), value VARCHAR(400));
INSERT INTO "симптомы" VALUES ('fact', 'gorączka', '0,8');
INSERT INTO "симптомы" VALUES ('argument_known', 'ciśnienie', '1013,5');
