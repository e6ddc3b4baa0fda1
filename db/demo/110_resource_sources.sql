-- Resource-source groups of the budget items, with the court's code where
-- the accountant has already related it; the three left empty show up in
-- the mapping screen's "not filled" filter.
INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
VALUES ('500', '001', 'Recursos não Vinculados de Impostos', NULL);
INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
VALUES ('540', '019', 'Transferências do FUNDEB - Impostos e Transferências de Impostos', NULL);
INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
VALUES ('550', NULL, 'Transferência do Salário-Educação', NULL);
INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
VALUES ('600', '', 'Transferências Fundo a Fundo do SUS - Governo Federal', NULL);
INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
VALUES ('660', NULL, 'Transferências do Fundo Nacional de Assistência Social - FNAS', NULL);
