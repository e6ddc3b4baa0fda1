-- Payroll types: the economic category of the January payroll of the
-- social-assistance fund (090), paid through the payroll with the type its
-- commitment carries, so that the payroll comparison finds it.
INSERT INTO TCMCE_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.00', 'F', '01');
