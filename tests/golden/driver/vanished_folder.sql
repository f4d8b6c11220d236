-- The data source made while the current folder is removed: its statements are read from the
-- script's folder all the same.
CREATE TABLE facts (kind VARCHAR(20), name VARCHAR(40), value VARCHAR(20));
INSERT INTO facts VALUES ('fact', 'fever', '0,5');
