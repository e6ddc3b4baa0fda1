-- Court codes on the extra-budget items themselves.
--
-- The accounting product also keeps an extra-budget item's court account on
-- the revenue and expense item (RECDIS/DESDIS.BALCO_TCE). The older file
-- generator reads it there for the annulled extra-budget receipts (AX 404)
-- and the reversed extra-budget expenses (XE 615); everything else reads
-- the account's code (EXTRA.BALCO_TIPO). The items carry their account's
-- BALCO_TCE, so the salary-family account's items, like the account, have
-- none yet.
UPDATE RECDIS R
SET R.BALCO_TCE = (SELECT X.BALCO_TCE FROM EXTRA X WHERE X.PK_EXTRA = R.FK_EXTRA AND X.DB = R.DB)
WHERE R.EXTRA = 'S';

UPDATE DESDIS D
SET D.BALCO_TCE = (SELECT X.BALCO_TCE FROM EXTRA X WHERE X.PK_EXTRA = D.FK_EXTRA AND X.DB = D.DB)
WHERE D.EXTRA = 'S';
