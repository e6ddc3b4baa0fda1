-- Look-ups the monthly records make by something other than a primary key:
-- the payment orders and sub-commitment payments of a period, the order
-- items of a sub-commitment, the sub-commitments and annulments of a
-- commitment, and the managers of a location. Without them every month read
-- the year's rows again to find its own.

CREATE INDEX IDX_ORDPAG_DTPAG ON ORDPAG (DTPAG);
CREATE INDEX IDX_DESSUB_DTPAG ON DESSUB (DTPAG);
CREATE INDEX IDX_DESSUB_PKEMP ON DESSUB (PKEMP, NUMSUB);
CREATE INDEX IDX_SUBORD_DESSUB ON SUBORD (FK_DESSUB);
CREATE INDEX IDX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IDX_TCMCE_GEST_CODLO ON TCMCE_GEST (CODLO);
