-- For a year database created before the monthly records' look-ups had
-- indices of their own (db/schema/050_indices.sql): payment orders and
-- sub-commitment payments by date, order items by sub-commitment,
-- sub-commitments and annulments by commitment, managers by location.
-- Run once, with no one else connected:
--   isql-fb -ch UTF8 -user QTRVORN8 -i db/upgrade/002_payment_indices.sql <path>/VORN<year>.FDB
-- All six or none: they are created together when the transaction commits,
-- so a script cut halfway can simply be run again.
SET AUTODDL OFF;

CREATE INDEX IDX_ORDPAG_DTPAG ON ORDPAG (DTPAG);
CREATE INDEX IDX_DESSUB_DTPAG ON DESSUB (DTPAG);
CREATE INDEX IDX_DESSUB_PKEMP ON DESSUB (PKEMP, NUMSUB);
CREATE INDEX IDX_SUBORD_DESSUB ON SUBORD (FK_DESSUB);
CREATE INDEX IDX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IDX_TCMCE_GEST_CODLO ON TCMCE_GEST (CODLO);
COMMIT;
