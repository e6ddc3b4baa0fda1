-- Views and stored procedures of the accounting product, in simple forms over
-- the base tables. Only their names, parameters and output columns matter to
-- the application; dates arrive as 'dd.mm.yyyy' literals.

-- Liquidations live in a table of our own behind the view: PK_VIEWLIQ must
-- stay stable because DESSUB.FK_VIEWLIQ and the per-diem rows point at it.
CREATE TABLE VIEWLIQ_BASE (
    PK_VIEWLIQ      INTEGER NOT NULL,
    PKEMP           INTEGER,
    NUMSUB          INTEGER,        -- liquidation instalment
    NUMSUBA         INTEGER,        -- in a reversal, the reversed NUMSUB
    DATAE           DATE,
    VADEM           NUMERIC(18,2),  -- negative = reversal
    TCMCE_TIPOFOLHA VARCHAR(2),
    CONSTRAINT PK_VIEWLIQ_BASE PRIMARY KEY (PK_VIEWLIQ),
    CONSTRAINT UNQ1_VIEWLIQ_BASE UNIQUE (PKEMP, NUMSUB)
);

CREATE VIEW VIEWLIQ (PK_VIEWLIQ, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, TCMCE_TIPOFOLHA) AS
SELECT L.PK_VIEWLIQ, L.PKEMP, L.NUMSUB, L.NUMSUBA, L.DATAE, L.VADEM, L.TCMCE_TIPOFOLHA
FROM VIEWLIQ_BASE L;

-- Goods of a liquidation's invoice.
CREATE TABLE VIEWLIQ_ITEM_BASE (
    PKEMP   INTEGER NOT NULL,
    NUMLIQ  INTEGER NOT NULL,       -- = VIEWLIQ.NUMSUB
    ITEM    INTEGER NOT NULL,
    DESCR   VARCHAR(510),
    UND     VARCHAR(10),
    QTD     NUMERIC(15,4),
    VLUNIT  NUMERIC(18,6),
    VLTOTAL NUMERIC(18,2),
    CADPRO  VARCHAR(12),            -- characters 2 to 11 are the NCM code
    CONSTRAINT PK_VIEWLIQ_ITEM_BASE PRIMARY KEY (PKEMP, NUMLIQ, ITEM)
);

CREATE VIEW VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, VLUNIT, VLTOTAL, CADPRO) AS
SELECT I.PKEMP, I.NUMLIQ, I.ITEM, I.DESCR, I.UND, I.QTD, I.VLUNIT, I.VLTOTAL, I.CADPRO
FROM VIEWLIQ_ITEM_BASE I;

-- Payments of liquidation instalments.
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, DTPAG, VAPAG) AS
SELECT S.PKEMP, S.NUMSUB, S.DTPAG, S.VAPAG
FROM DESSUB S
WHERE S.DTPAG IS NOT NULL;

SET TERM ^ ;

-- Payments of a period with the payment order that paid them.
CREATE PROCEDURE VIEWVAPAG_ORDPG (DTINI DATE, DTFIM DATE)
RETURNS (PKEMP INTEGER, NUMSUB INTEGER, ORDPG INTEGER, DTPAG DATE)
AS
BEGIN
  FOR SELECT D.PKEMP, D.NUMSUB, S.ORDPG, D.DTPAG
      FROM DESSUB D
      JOIN SUBORD S ON S.FK_DESSUB = D.PK_DESSUB
      WHERE D.DTPAG BETWEEN :DTINI AND :DTFIM
      ORDER BY D.DTPAG, D.PKEMP, D.NUMSUB
      INTO :PKEMP, :NUMSUB, :ORDPG, :DTPAG
  DO
    SUSPEND;
END^

-- What is still to be paid on each commitment at a date: the commitment and
-- its annulments (PKEMPA names the annulled commitment) up to the date, less
-- the payments up to the date.
CREATE PROCEDURE SITUACAO (DTFIM DATE)
RETURNS (PKEMP INTEGER, APAGAR NUMERIC(18,2))
AS
DECLARE VARIABLE PAGO NUMERIC(18,2);
BEGIN
  FOR SELECT COALESCE(NULLIF(E.PKEMPA, 0), E.PKEMP), SUM(E.VADEM)
      FROM DESPES E
      WHERE E.DATAE <= :DTFIM
      GROUP BY 1
      INTO :PKEMP, :APAGAR
  DO
  BEGIN
    SELECT COALESCE(SUM(S.VAPAG), 0)
    FROM DESSUB S
    WHERE S.PKEMP = :PKEMP AND S.DTPAG <= :DTFIM
    INTO :PAGO;
    APAGAR = COALESCE(APAGAR, 0) - PAGO;
    SUSPEND;
  END
END^

-- Budget revenue per item. N2..N7 are the dotted origin code cut after its
-- 2nd..7th segment (NULL where the code is shorter), so the deepest non-NULL
-- one is the item's own level. The budget includes the alterations up to
-- DTFIM; MES is the movement of the period, ATUAL the movement up to DTFIM.
CREATE PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE)
RETURNS (
    FICHA          INTEGER,
    N2             VARCHAR(20),
    N3             VARCHAR(20),
    N4             VARCHAR(20),
    N5             VARCHAR(20),
    N6             VARCHAR(20),
    N7             VARCHAR(20),
    ORCADA_INICIAL NUMERIC(18,2),
    MES            NUMERIC(18,2),
    ATUAL          NUMERIC(18,2))
AS
DECLARE VARIABLE PK INTEGER;
DECLARE VARIABLE DB INTEGER;
DECLARE VARIABLE ORIGEM VARCHAR(30);
DECLARE VARIABLE PREFIXO VARCHAR(20);
DECLARE VARIABLE ALTERACOES NUMERIC(18,2);
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE L INTEGER;
DECLARE VARIABLE NIVEL INTEGER;
BEGIN
  FOR SELECT R.PK_RECDIS, R.FICHA, R.DB, COALESCE(R.TOTOR, 0), T.CODRE_ORIGEM
      FROM RECDIS R
      LEFT JOIN RECTAB T ON T.PK_RECTAB = R.FK_RECTAB
      WHERE COALESCE(R.EXTRA, 'N') <> 'S'
      ORDER BY R.FICHA
      INTO :PK, :FICHA, :DB, :ORCADA_INICIAL, :ORIGEM
  DO
  BEGIN
    SELECT COALESCE(SUM(A.VALOR), 0)
    FROM RECALP A
    WHERE A.FK_RECDIS = :PK AND A.DTLAN <= :DTFIM
    INTO :ALTERACOES;
    ORCADA_INICIAL = ORCADA_INICIAL + ALTERACOES;

    SELECT COALESCE(SUM(IIF(E.DTLAN >= :DTINI, E.VAREC, 0)), 0), COALESCE(SUM(E.VAREC), 0)
    FROM RECEIT E
    WHERE E.FICHA = :FICHA AND E.DB = :DB AND E.DTLAN <= :DTFIM
    INTO :MES, :ATUAL;

    N2 = NULL; N3 = NULL; N4 = NULL; N5 = NULL; N6 = NULL; N7 = NULL;
    ORIGEM = TRIM(ORIGEM);
    IF (ORIGEM IS NOT NULL AND ORIGEM <> '') THEN
    BEGIN
      L = CHAR_LENGTH(ORIGEM);
      I = 1;
      NIVEL = 1;
      WHILE (I <= L + 1) DO
      BEGIN
        -- a point, or the end of the code, closes a level
        IF (I > L OR SUBSTRING(ORIGEM FROM I FOR 1) = '.') THEN
        BEGIN
          PREFIXO = LEFT(ORIGEM, MINVALUE(I - 1, 20));
          IF (NIVEL = 2) THEN N2 = PREFIXO;
          ELSE IF (NIVEL = 3) THEN N3 = PREFIXO;
          ELSE IF (NIVEL = 4) THEN N4 = PREFIXO;
          ELSE IF (NIVEL = 5) THEN N5 = PREFIXO;
          ELSE IF (NIVEL = 6) THEN N6 = PREFIXO;
          ELSE IF (NIVEL = 7) THEN N7 = PREFIXO;
          NIVEL = NIVEL + 1;
        END
        I = I + 1;
      END
    END
    SUSPEND;
  END
END^

-- Sets a USER_SESSION context variable; the application calls it when it
-- connects and ignores any error.
CREATE PROCEDURE SET_CONTEXTO (NOME VARCHAR(30), VALOR VARCHAR(30))
AS
DECLARE VARIABLE R INTEGER;
BEGIN
  R = RDB$SET_CONTEXT('USER_SESSION', :NOME, :VALOR);
END^

SET TERM ; ^
