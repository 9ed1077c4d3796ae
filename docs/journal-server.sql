-- The classroom journal on a PostgreSQL server. Run once, as the owner of the database:
--     psql -d stupeni -f journal-server.sql
-- It makes the two tables and two group roles: stupeni_writer may only add runs (for the
-- classroom computers), stupeni_reader may only read them (for the teacher).
CREATE TABLE IF NOT EXISTS runs (
    run_id uuid PRIMARY KEY,
    started timestamptz NOT NULL,
    ended timestamptz NOT NULL,
    computer text NOT NULL,
    surname text NOT NULL,
    school_class text NOT NULL,
    right1 smallint NOT NULL,
    wrong1 smallint NOT NULL,
    right2 smallint NOT NULL,
    wrong2 smallint NOT NULL,
    right3 smallint NOT NULL,
    wrong3 smallint NOT NULL,
    grade text NOT NULL
);

CREATE TABLE IF NOT EXISTS tasks (
    run_id uuid NOT NULL REFERENCES runs (run_id),
    level smallint NOT NULL,
    task smallint NOT NULL,
    correct smallint NOT NULL,
    tries smallint NOT NULL,
    skips smallint NOT NULL,
    seconds real NOT NULL,
    PRIMARY KEY (run_id, level, task)
);

CREATE INDEX IF NOT EXISTS runs_ended ON runs (ended);

DO $$
BEGIN
    CREATE ROLE stupeni_writer NOLOGIN;
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;

DO $$
BEGIN
    CREATE ROLE stupeni_reader NOLOGIN;
EXCEPTION WHEN duplicate_object THEN NULL;
END $$;

REVOKE ALL ON runs, tasks FROM PUBLIC;
GRANT INSERT ON runs, tasks TO stupeni_writer;
GRANT SELECT ON runs, tasks TO stupeni_reader;
