-- Revenue receipts and procurement of January 2023.
--
-- Revenue, beside the month's other receipts: the prefeitura's licence fees (one
-- paid by a company with a cheque, the day's fees without a payer, annulled
-- in full), the rent of a market box paid by a person (partly annulled) and
-- its share of the ITR with the 20 % deducted for the FUNDEB; interest earned
-- by the two funds' accounts.
-- All are received in the bank accounts of 050, whose unit is the line's
-- organ and unit. Extra-budget receipts are withholdings on the accounts of
-- 050; one IRRF withholding was taken back.
--
-- Procurement: a pregão for office supplies and a dispensa for air
-- conditioning maintenance (prefeitura), an adhesion to another body's price
-- register for a car rental (câmara) and a tomada de preços for school
-- transport (education fund), all sent and homologated in January. The
-- dispensa, the rental and the transport have contracts published in January,
-- each with its first commitment.
--
-- Keys and internal numbers of this script (PK_*, CODIF, NLANC, NUMLIC,
-- CODMOD, NEMPG, contract codes) are in the range 400000-599999, clear of the
-- other scripts; its revenue codes (RECTAB.CODRE) end in 401 and its
-- commissions are numbered 41 to 43.

-- Payers and suppliers (documents with their masks: the length tells CPF
-- from CNPJ).
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400001, 400001, 2, '02', '246.813.573-32', 'Maria Aparecida Lins Queiroz', 'Rua Padre Cícero, 418 - Centro',
    '(88)99703-5521', '63578-000', 'São Joaquim do Açude Velho', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400002, 400002, 1, '01', '28.461.375/0001-78', 'Cerâmica Boa Vista Indústria e Comércio Ltda',
    'Rodovia CE-138, Km 12 - Zona Rural', '(88)3547-2210', '63578-000', 'São Joaquim do Açude Velho', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400003, 400003, 1, '01', '19.630.742/0001-29', 'Papelaria e Livraria Jaguaribana Ltda',
    'Rua Santos Dumont, 233 - Centro', '(88)3522-1408', '63475-000', 'Jaguaribe', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400004, 400004, 1, '01', '34.175.286/0001-68', 'Comercial Nova Esperança de Materiais de Escritório Ltda',
    'Avenida Dom Aureliano Matos, 1290 - Centro', '(88)3423-6617', '62930-000', 'Limoeiro do Norte', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400005, 400005, 2, '02', '318.402.763-55', 'José Erivaldo Nunes Sampaio', 'Rua Major Facundo, 51 - Centro',
    '(88)99811-4032', '63578-000', 'São Joaquim do Açude Velho', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400006, 400006, 1, '01', '45.206.918/0001-20', 'Frio Forte Climatização e Serviços Ltda',
    'Rua Tenente Amauri, 702 - Centro', '(88)3524-1180', '63900-000', 'Quixadá', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400007, 400007, 1, '01', '50.381.764/0001-42', 'Locavel Veículos do Cariri Ltda',
    'Avenida Padre Cícero, 3150 - Triângulo', '(88)3571-2040', '63041-140', 'Juazeiro do Norte', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400008, 400008, 1, '01', '61.724.935/0001-05', 'Expresso Vale do Jaguaribe Transportes Ltda',
    'Rua Coronel Antônio Bezerra, 88 - Centro', '(88)3547-1876', '63578-000', 'São Joaquim do Açude Velho', 'CE');
INSERT INTO DESFOR (PK_DESFOR, CODIF, FK_DESFOR_TIPO, CODTIP, INSMF, NOME, ENDER, TELEF, CEP, CEPCI, UF)
VALUES (400009, 400009, 1, '01', '72.853.109/0001-82', 'Rodoviária Sertaneja Turismo e Transportes Ltda',
    'Avenida Castelo Branco, 1544 - Planalto', '(88)3446-2290', '62800-000', 'Aracati', 'CE');

-- ---------------------------------------------------------------------------
-- Revenue
-- ---------------------------------------------------------------------------

-- Revenue codes: the accounting code and the court's origin code, dotted.
-- The deduction's codes begin with 95.
INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE)
VALUES (400001, '13100111401', '1.3.1.0.01.1.1', 'Aluguéis e Arrendamentos - Principal');
INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE)
VALUES (400002, '11210101401', '1.1.2.1.01.0.1', 'Taxa de Fiscalização de Localização e Funcionamento - Principal');
INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE)
VALUES (400003, '17115201401', '1.7.1.1.52.0.1', 'Cota-Parte do Imposto sobre a Propriedade Territorial Rural - ITR');
INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE)
VALUES (400004, '95171152401', '95.1.7.1.1.52.0.1', 'Dedução da Cota-Parte do ITR para a Formação do FUNDEB');
INSERT INTO RECTAB (PK_RECTAB, CODRE, CODRE_ORIGEM, NOMRE)
VALUES (400005, '13210011401', '1.3.2.1.00.1.1', 'Remuneração de Depósitos Bancários - Principal');

-- Revenue items (PK_RECDIS = FICHA), linked to their code both by CODRE and
-- by FK_RECTAB, and to their unit both by FK_TABUNIDADE and by
-- ORGAOREC/UNIDADEREC/CODLOREC. The two funds earn interest on their
-- accounts under one code.
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400001, 400001, 400001, 4, 1, '13100111401', '1500000000', '500', 36000.00, 'N', 0, '03', '01', '010301', -1);
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400002, 400002, 400002, 4, 1, '11210101401', '1500000000', '500', 65000.00, 'N', 0, '03', '01', '010301', -1);
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400003, 400003, 400003, 4, 1, '17115201401', '1500000000', '500', 84000.00, 'N', 0, '03', '01', '010301', -1);
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400004, 400004, 400004, 4, 1, '95171152401', '1500000000', '500', 0.00, 'N', 0, '03', '01', '010301', -1);
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400005, 400005, 400005, 8, 4, '13210011401', '1540000000', '540', 48000.00, 'N', 1070, '04', '02', '010402', -1);
INSERT INTO RECDIS (PK_RECDIS, FICHA, FK_RECTAB, FK_TABUNIDADE, EMPRESA, CODRE, FONRO, FONGRUPO, TOTOR, EXTRA, COMPFR_STN, ORGAOREC, UNIDADEREC, CODLOREC, DB)
VALUES (400006, 400006, 400005, 9, 3, '13210011401', '1600000000', '600', 12000.00, 'N', 0, '05', '01', '010501', -1);

-- The budgeted deduction: 20 % of the ITR (FICHA is the deducted item).
INSERT INTO RECORC_DEDUCOES (FICHA, CODRE_REF, VALOR, DB) VALUES (400003, '95171152401', 16800.00, -1);

-- Receipts (NLANC) of January. FK_FICHA = PK_RECDIS, FICHA = RECDIS.FICHA.
-- DTREC is the day the money came in, DTLAN the day it was entered. A
-- receipt on the deduction item is negative and names the deducted item.
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400002, 400002, NULL, NULL, '23115-X', 400002, 400001, NULL, DATE '2023-01-16', DATE '2023-01-17', 3842.60,
    'Taxa de licença de funcionamento 2023 - alvará nº 0187 - indústria cerâmica', '4512', -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400001, 400001, NULL, NULL, '71024-6', 400001, 400002, NULL, DATE '2023-01-10', DATE '2023-01-10', 1250.00,
    'Aluguel do box 12 do Mercado Público Municipal - janeiro de 2023', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400002, 400002, NULL, NULL, '71024-6', NULL, 400003, NULL, DATE '2023-01-18', DATE '2023-01-18', 186.40,
    'Taxas de licença de funcionamento recebidas no dia - guias diversas', '', -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400003, 400003, NULL, NULL, '23115-X', NULL, 400004, NULL, DATE '2023-01-12', DATE '2023-01-12', 3482.75,
    'Cota-parte do ITR - repasse de janeiro de 2023', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400004, 400004, 400003, NULL, '23115-X', NULL, 400005, NULL, DATE '2023-01-12', DATE '2023-01-12', -696.55,
    'Dedução de 20% da cota-parte do ITR para a formação do FUNDEB', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400005, 400005, NULL, NULL, '27663-5', NULL, 400006, NULL, DATE '2023-01-31', DATE '2023-01-31', 1873.42,
    'Rendimentos da aplicação dos recursos do FUNDEB - janeiro de 2023', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400006, 400006, NULL, NULL, '33507-7', NULL, 400007, NULL, DATE '2023-01-31', DATE '2023-01-31', 964.18,
    'Rendimentos da conta do SUS - Atenção Primária - janeiro de 2023', NULL, -1);

-- Annulments: negative entries naming the annulled receipt. The rent is
-- partly annulled, the day's fees (entered twice by mistake) in full.
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400001, 400001, NULL, NULL, '71024-6', 400001, 400008, 400002, DATE '2023-01-25', DATE '2023-01-25', -250.00,
    'Estorno parcial - desconto de pontualidade do aluguel não aplicado', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (400002, 400002, NULL, NULL, '71024-6', NULL, 400009, 400003, DATE '2023-01-19', DATE '2023-01-19', -186.40,
    'Estorno de lançamento em duplicidade', NULL, -1);

-- Extra-budget receipts on the accounts of 050: the ISS withheld from the
-- air conditioning contractor, the IRRF of the payroll and some of it
-- taken back.
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (9003, 9003, NULL, NULL, '23115-X', 400006, 400011, NULL, DATE '2023-01-31', DATE '2023-01-31', 42.50,
    'ISS retido na fonte - NFS-e nº 452 - manutenção de ar-condicionado', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (9002, 9002, NULL, NULL, '23115-X', NULL, 400012, NULL, DATE '2023-01-31', DATE '2023-01-31', 4310.27,
    'Retenção de IRRF sobre a folha de janeiro de 2023', NULL, -1);
INSERT INTO RECEIT (FK_FICHA, FICHA, FICHADEDUZ, PKEMP, CONTA, CODIF, NLANC, NLANC_ANULA, DTREC, DTLAN, VAREC, HISTO, CHEQUE, DB)
VALUES (9002, 9002, NULL, NULL, '23115-X', NULL, 400013, NULL, DATE '2023-01-31', DATE '2023-01-31', -120.00,
    'Estorno de retenção de IRRF a maior - servidor matrícula 000418', NULL, -1);

-- A mapping of the fee to the court's detailed code, in the 15-character form
-- TR 401 compares. It applies only once a budget (RE file) with the new
-- code for the fee's organ and unit has been imported.
INSERT INTO KALDE_DEPARA_CODREC (CODRE_ORIG, GRUPO_FONTE_ORIG, ESPECIF_FONTE_ORIG, CODRE_NOVO, GRUPO_FONTE_NOVO, ESPECIF_FONTE_NOVO)
VALUES ('112101010000000', '1', '500000000', '112101110000000', '1', '500000000');

-- ---------------------------------------------------------------------------
-- Procurement
-- ---------------------------------------------------------------------------

-- Modalities; the abbreviation ends the process number.
INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (400001, 400001, 'PE');
INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (400002, 400002, 'DL');
INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (400003, 400003, 'TP');
INSERT INTO MODLIC (PK_MODLIC, CODMOD, SIGLAMOD) VALUES (400004, 400004, 'AD');

INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (400001, 400001, 400001, 2023, 1);
INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (400002, 400002, 400002, 2023, 1);
INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (400003, 400004, 400004, 2023, 2);
INSERT INTO MODLICANO (PK_MODLICANO, FK_MODLIC, CODMOD, ANOMOD, EMPRESA) VALUES (400004, 400003, 400003, 2023, 4);

-- Processes (PK_CADLIC = NUMLIC). The modality is named both by
-- CODMOD/ANOMOD/EMPRESA and by FK_MODLICANO. HORABE is the opening time.
INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, FK_MODLICANO, MODLIC, CARONA, DISCR, DISCR7,
    VALOR, DTENV, DTHOM, DTADJ, HORABE, DATAE)
VALUES (400001, 400001, 1, '2023', '0003', 400001, 2023, 400001, 'PE01', 'N',
    'Aquisição de material de expediente para atender às necessidades das secretarias municipais',
    'Menor Preco Unitario', 13480.00, DATE '2023-01-05', DATE '2023-01-24', DATE '2023-01-23', '0930', DATE '2023-01-18');
INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, FK_MODLICANO, MODLIC, CARONA, DISCR, DISCR7,
    VALOR, DTENV, DTHOM, DTADJ, HORABE, DATAE)
VALUES (400002, 400002, 1, '2023', '0001', 400002, 2023, 400002, 'DIS1', 'N',
    'Contratação de empresa para manutenção preventiva e corretiva dos aparelhos de ar-condicionado da sede da Prefeitura',
    'Menor Preco Global', 14800.00, DATE '2023-01-09', DATE '2023-01-13', DATE '2023-01-12', '1000', DATE '2023-01-12');
INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, FK_MODLICANO, MODLIC, CARONA, DISCR, DISCR7,
    VALOR, DTENV, DTHOM, DTADJ, HORABE, DATAE)
VALUES (400003, 400003, 2, '2023', '0001', 400004, 2023, 400003, 'PE01', 'S',
    'Adesão à ata de registro de preços para locação de veículo de passeio, sem motorista, para a Câmara Municipal',
    'Menor Preco Unitario', 47400.00, DATE '2023-01-10', DATE '2023-01-19', DATE '2023-01-18', '1400', DATE '2023-01-17');
INSERT INTO CADLIC (PK_CADLIC, NUMLIC, EMPRESA, ANO, NUMERO, CODMOD, ANOMOD, FK_MODLICANO, MODLIC, CARONA, DISCR, DISCR7,
    VALOR, DTENV, DTHOM, DTADJ, HORABE, DATAE)
VALUES (400004, 400004, 4, '2023', '0001', 400003, 2023, 400004, 'TOM3', 'N',
    'Contratação de empresa para prestação de serviços de transporte escolar dos alunos da zona rural da rede municipal de ensino',
    'Menor Preco Global', 171500.00, DATE '2023-01-04', DATE '2023-01-27', DATE '2023-01-26', '0900', DATE '2023-01-25');

INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (400001, 400001);
INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (400002, 400002);
INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (400003, 400003);
INSERT INTO CADLICITACAO (PK_CADLICITACAO, FK_CADLIC) VALUES (400004, 400004);

-- Publications. The vehicle is recognised by its name, accents included.
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400001, 'Diário Oficial do Estado', 'Diário Oficial do Estado do Ceará', DATE '2023-01-05');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400001, 'Diário Oficial do Município', 'Diário Oficial do Município de São Joaquim do Açude Velho', DATE '2023-01-05');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400001, 'Jornal de Grande Circulação', 'Jornal Gazeta do Jaguaribe', DATE '2023-01-06');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400002, 'Quadro de Aviso', 'Quadro de Avisos da Prefeitura Municipal', DATE '2023-01-13');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400003, 'Diário Oficial do Município', 'Diário Oficial do Município de São Joaquim do Açude Velho', DATE '2023-01-19');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400004, 'Diário Oficial da União', 'Diário Oficial da União - Seção 3', DATE '2023-01-04');
INSERT INTO PUBLICLIC (NUMLIC, TIPOPUBL, NOMPUBL, DTPUB)
VALUES (400004, 'Jornal Regional', 'Jornal Gazeta do Jaguaribe', DATE '2023-01-04');

-- Commissions: the prefeitura's permanent one (41), the câmara's special one
-- (42) and the education fund's permanent one since 2022 (43). Members are
-- linked by FK_COMISSAO and by CODCOMISS.
INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI)
VALUES (400001, 41, DATE '2023-01-02', '003/2023', 'P', DATE '2023-01-02', DATE '2023-12-31');
INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI)
VALUES (400002, 42, DATE '2023-01-03', '002/2023', 'E', DATE '2023-01-03', DATE '2023-06-30');
INSERT INTO COMISSAO (PK_COMISSAO, CODCOMISS, DATA, PORTARIA, TIPO, DT_INI_PI, DT_FIM_PI)
VALUES (400003, 43, DATE '2022-01-10', '011/2022', 'P', DATE '2022-01-10', DATE '2023-12-31');

INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400001, 41, '409.275.133-82', 'Fábio Henrique Cavalcante Lobo', 'Rua São Francisco, 120 - Centro', '(88)99642-7781', 'Presidente');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400001, 41, '527.184.903-14', 'Rita de Cássia Almeida Paiva', 'Rua Dom Pedro II, 37 - Alto da Boa Vista', '(88)99718-0354', 'Membro');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400001, 41, '630.918.473-30', 'Jorge Luís Bezerra Torquato', 'Travessa Joaquim Távora, 12 - Centro', '(88)3547-1693', 'Membro');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400001, 41, '741.305.263-67', 'Sandra Maria Feitosa Rolim', 'Rua Cel. Joaquim Gonçalves, 510 - Centro', NULL, 'Suplente');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400002, 42, '852.640.913-15', 'Ivanildo Pereira Maia', 'Rua Padre Antônio Feitosa, 64 - Centro', '(88)99905-3318', 'Presidente');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400002, 42, '963.071.583-01', 'Cláudia Regina Sousa Lemos', 'Rua José de Alencar, 215 - São Francisco', '(88)99684-1120', 'Membro');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400002, 42, '135.792.463-13', 'Edson Rocha Guimarães', 'Sítio Lagoa Seca, s/n - Zona Rural', '(88)99733-2046', 'Membro');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400003, 43, '864.201.573-07', 'Vera Lúcia Diógenes Freire', 'Avenida Leonel Feitosa, 930 - São Francisco', '(88)99870-6615', 'Presidente');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400003, 43, '572.913.463-04', 'Gilvan Holanda Maciel', 'Rua Vicente Pinzón, 77 - Centro', '(88)99617-4490', 'Membro');
INSERT INTO MEMBROS (FK_COMISSAO, CODCOMISS, CPF, NOME, ENDERECO, TELEFONE, CARGO)
VALUES (400003, 43, '683.024.573-70', 'Patrícia Nogueira Brito', 'Rua Santa Luzia, 301 - Alto da Boa Vista', '(88)99752-8803', 'Suplente');

-- The commission acting in each process: its president always, and the
-- member who signed the pregão's and the transport's minutes.
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400001, 400001, 'Presidente', '409.275.133-82');
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400001, 400001, 'Membro', '527.184.903-14');
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400002, 400001, 'Presidente', '409.275.133-82');
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400003, 400002, 'Presidente', '852.640.913-15');
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400004, 400003, 'Presidente', '864.201.573-07');
INSERT INTO LICITCOMISS (FK_CADLIC, FK_COMISSAO, CARGO, CPF) VALUES (400004, 400003, 'Membro', '572.913.463-04');

-- Bidders, linked by FK_CADLIC and by NUMLIC.
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400001, 400001, 400003, 'Papelaria e Livraria Jaguaribana Ltda');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400001, 400001, 400004, 'Comercial Nova Esperança de Materiais de Escritório Ltda');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400001, 400001, 400005, 'José Erivaldo Nunes Sampaio');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400002, 400002, 400006, 'Frio Forte Climatização e Serviços Ltda');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400003, 400003, 400007, 'Locavel Veículos do Cariri Ltda');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400004, 400004, 400008, 'Expresso Vale do Jaguaribe Transportes Ltda');
INSERT INTO PROLIC (FK_CADLIC, NUMLIC, CODIF, NOME) VALUES (400004, 400004, 400009, 'Rodoviária Sertaneja Turismo e Transportes Ltda');

-- Catalogue and items (linked by FK_CADEST and by CADPRO), each with the
-- winning supplier and the budget item it is paid from.
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400001, '400001', 'Papel A4 branco 75 g/m2, caixa com 10 resmas de 500 folhas', 'CX');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400002, '400002', 'Caneta esferográfica azul, ponta média, caixa com 50 unidades', 'CX');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400003, '400003', 'Grampeador de mesa para 25 folhas, grampo 26/6', 'UN');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400004, '400004', 'Manutenção preventiva mensal dos aparelhos de ar-condicionado', 'MES');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400005, '400005', 'Manutenção corretiva com reposição de peças', 'SV');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400006, '400006', 'Locação de veículo de passeio 1.0, sem motorista, quilometragem livre', 'MES');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400007, '400007', 'Transporte escolar - rota Sítio Baixio das Pedras / sede', 'KM');
INSERT INTO CADEST (PK_CADEST, CADPRO, DISC1, UNID1) VALUES (400008, '400008', 'Transporte escolar - rota Serrote Branco / sede', 'KM');

INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400001, 400001, 1, 400001, '400001', 40, 239.90, 9596.00, 400003, 15, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400002, 400001, 2, 400002, '400002', 60, 42.50, 2550.00, 400004, 15, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400003, 400001, 3, 400003, '400003', 25, 31.75, 793.75, 400004, 8, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400004, 400002, 1, 400004, '400004', 12, 850.00, 10200.00, 400006, 11, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400005, 400002, 2, 400005, '400005', 1, 4600.00, 4600.00, 400006, 11, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400006, 400003, 1, 400006, '400006', 12, 3950.00, 47400.00, 400007, 3, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400007, 400004, 1, 400007, '400007', 18400, 4.85, 89240.00, 400008, 29, 1);
INSERT INTO CADPRO (PK_CADPRO, NUMLIC, ITEM, FK_CADEST, CADPRO, QUAN1, VAUN1, VATO1, CODIF, FICHA, SUBEM)
VALUES (400008, 400004, 2, 400008, '400008', 15600, 4.85, 75660.00, 400008, 29, 1);

-- Contracts, published the day after signing (the transport's on the same
-- day). TIPOCO 'O1' would be an amendment; these are originals.
INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, EMPRESA, CODIF, TIPOCO, DTASSI, DTPUBL, VIGENI, VIGENF, OBJETO, VALCON, NUMOBRA)
VALUES (400001, 400001, '003/2023', 1, 400006, 'O0', DATE '2023-01-16', DATE '2023-01-17', DATE '2023-01-17', DATE '2024-01-16',
    'Manutenção preventiva e corretiva dos aparelhos de ar-condicionado da sede da Prefeitura Municipal', 14800.00, NULL);
INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, EMPRESA, CODIF, TIPOCO, DTASSI, DTPUBL, VIGENI, VIGENF, OBJETO, VALCON, NUMOBRA)
VALUES (400002, 400002, '001/2023', 2, 400007, 'O0', DATE '2023-01-20', DATE '2023-01-23', DATE '2023-01-23', DATE '2024-01-22',
    'Locação de veículo de passeio, sem motorista, para os serviços da Câmara Municipal', 47400.00, NULL);
INSERT INTO CONTRATOS (PK_CONTRATOS, CODIGO, CONTRATONUM, EMPRESA, CODIF, TIPOCO, DTASSI, DTPUBL, VIGENI, VIGENF, OBJETO, VALCON, NUMOBRA)
VALUES (400003, 400003, '002/2023', 4, 400008, 'O0', DATE '2023-01-31', DATE '2023-01-31', DATE '2023-02-01', DATE '2023-12-22',
    'Prestação de serviços de transporte escolar dos alunos da zona rural - rotas Baixio das Pedras e Serrote Branco', 164900.00, NULL);

-- The contracts' first commitments (PK_DESPES = PKEMP), linked to the
-- process (FK_CADLICITACAO), to the contract both by FK_CONTRATOS and by
-- CONTRATO, and to the budget item both by FK_DESDIS and by FICHA.
INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, CODIF, CONTRATO, DB, DATAE,
    NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, ELEMENTO, TCMCE_TIPOFOLHA, SUBEM, VAPAG, FONRO)
VALUES (400001, 400001, 11, 400006, 400001, 400002, 11, 400006, 400001, -1, DATE '2023-01-17',
    400001, 'GL', 'Valor que se empenha para manutenção preventiva e corretiva dos aparelhos de ar-condicionado, conforme Contrato nº 003/2023 (Dispensa nº 001/2023).',
    14800.00, 367350.00, 'DISPENSA', '3.3.90.39.00', '39', '00', 0, 0.00, '1500000000');
INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, CODIF, CONTRATO, DB, DATAE,
    NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, ELEMENTO, TCMCE_TIPOFOLHA, SUBEM, VAPAG, FONRO)
VALUES (400002, 400002, 3, 400007, 400002, 400003, 3, 400007, 400002, -1, DATE '2023-01-23',
    400002, 'ES', 'Valor que se empenha, por estimativa, para a locação de veículo de passeio para a Câmara Municipal, conforme Contrato nº 001/2023 (adesão à ata de registro de preços).',
    47400.00, 138900.00, 'ADESAO', '3.3.90.39.00', '39', '00', 0, 0.00, '1500000000');
INSERT INTO DESPES (PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FK_CONTRATOS, FK_CADLICITACAO, FICHA, CODIF, CONTRATO, DB, DATAE,
    NEMPG, TPEM, PRODU, VADEM, SATUA, LICIT, CATEC, ELEMENTO, TCMCE_TIPOFOLHA, SUBEM, VAPAG, FONRO)
VALUES (400003, 400003, 29, 400008, 400003, 400004, 29, 400008, 400003, -1, DATE '2023-01-31',
    400003, 'ES', 'Valor que se empenha, por estimativa, para o transporte escolar da zona rural no primeiro semestre, conforme Contrato nº 002/2023 (Tomada de Preços nº 001/2023).',
    80000.00, 1206400.00, 'L0001/2023', '3.3.90.39.00', '39', '00', 0, 0.00, '1540000000');
