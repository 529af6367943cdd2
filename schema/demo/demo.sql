-- A small firm for trying the program: departments, goods, clients, rates and a few
-- documents. Applied only by "zovade-db demo", never to a working database.
-- The "not defined" rows the first login would add: the firm's settings row below stands, so the
-- first login does not add them itself.
UPDATE OR INSERT INTO N_SERTIF (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_DEPART (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_KLGRUPPAP1 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_KLIENT (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP1 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP2 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP3 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP4 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP5 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP6 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_PAPILDGRUP7 (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS) VALUES (1, 1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_KLGRUP (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_LICENC (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_BANKA (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_AGENTS (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_MASINA (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_USERGROUPS (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
UPDATE OR INSERT INTO N_TIKLS (ISN, GNOS) VALUES (1, 'Nav noteikts') MATCHING (ISN);
-- The firm's own details, its default VAT rate, and the waybill columns a firm starts with: number,
-- article, name, unit, quantity, VAT rate, price and sum without VAT.
UPDATE OR INSERT INTO N_ISI (ISN, ISIORGNOS, ISIREGNR, ISINOD_NR, ISIORGADR, ISIORGTIRADR, ISIORGVALSTS,
    ISIORGVALSTSKODS, ISIORGTEL, ISIBANKNOS, ISIBANKKODS, ISINORREKINS, ISIIZRNRPK, ISIIZRARTIKULS,
    ISIIZRMERVIEN, ISIIZRPVNLIKME, ISIIZRCENABEZPVN, ISIIZRSUMBEZPVN)
  VALUES (1, 'SIA Ziemeļu Tirdzniecība', '40003999990', 'LV40003999990', 'Rīga, Brīvības iela 1, LV-1010',
    'Rīga, Krasta iela 44, LV-1003', 'Latvija', 'LV', '+371 67000000', 'Baltijas Banka', 'BALTLV22',
    'LV12BALT0000000000100', 'T', 'T', 'T', 'T', 'T', 'T') MATCHING (ISN);
UPDATE N_ISI2 SET DEF_PVN = 21;
INSERT INTO N_ISI2 (ISN, DEF_PVN) SELECT 10, 21 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM N_ISI2);
INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, KODS, CENKODS, ADRESE) VALUES (2, 0, 'Centrālā noliktava', 'CN', 1, 'Rīga, Brīvības iela 1');
INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, KODS, CENKODS, ADRESE) VALUES (3, 0, 'Veikals Centrs', 'VC', 2, 'Rīga, Tērbatas iela 5');
INSERT INTO N_DEPART (ISN, ISPARENT, GNOS, KODS, CENKODS, ADRESE) VALUES (4, 0, 'Veikals Jelgava', 'VJ', 2, 'Jelgava, Lielā iela 10');
INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (2, 0, 'Pārtika', '01');
INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (3, 2, 'Piena produkti', '0101');
INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (4, 2, 'Maize', '0102');
INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (5, 0, 'Saimniecības preces', '02');
INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS, KODS) VALUES (2, 0, 'Anna Kalniņa', 'AK');
INSERT INTO N_AGENTS (ISN, ISPARENT, GNOS, KODS) VALUES (3, 0, 'Ēriks Ozols', 'EO');
-- the sales register lists only waybills whose vehicle and payment kind exist
UPDATE OR INSERT INTO N_MASINA (ISN, GNOS, VADITAJS, VALSTS_NR) VALUES (2, 'Piegādes busiņš', 'Jānis Bērziņš', 'KA-1234') MATCHING (ISN);
UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, 'Pārskaitījums', 0) MATCHING (ISN);
INSERT INTO N_BANKA (ISN, GNOS, KODS) VALUES (2, 'Baltijas Banka', 'BALTLV22');
INSERT INTO N_VALUTA (INOS, GNOS, DATUMS, KURSS) VALUES ('USD', 'ASV dolārs', '01.01.2026', 1.08);
INSERT INTO N_VALUTA (INOS, GNOS, DATUMS, KURSS) VALUES ('USD', 'ASV dolārs', '01.06.2026', 1.12);
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE, ISBANKA, KONTS) VALUES (2, 'SIA Piena Ceļš', 'PC', '40003000001', 'LV40003000001', 'F', 'T', 'Valmiera, Rīgas iela 3', 2, 'LV12BALT0000000000001');
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE, ISBANKA, KONTS) VALUES (3, 'AS Maizes Nams', 'MN', '40003000002', 'LV40003000002', 'F', 'T', 'Cēsis, Pils iela 7', 2, 'LV12BALT0000000000002');
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE) VALUES (4, 'SIA Mājas Lietas', 'ML', '40003000003', 'LV40003000003', 'F', 'T', 'Rīga, Krasta iela 20');
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE) VALUES (5, 'Kafejnīca Rīts', 'KR', '40003000004', 'LV40003000004', 'T', 'F', 'Rīga, Elizabetes iela 9');
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE) VALUES (6, 'SIA Skola Plus', 'SP', '40003000005', 'LV40003000005', 'T', 'F', 'Jelgava, Skolas iela 2');
INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT, ADRESE) VALUES (7, 'ООО Балтик Трейд', 'BT', '1027700000001', '', 'T', 'F', 'Москва, ул. Тверская 1');
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (2, 3, 'Piens 2,5% 1 l', '4750000000012', 12, 1.19, 1.29, 0.82);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (3, 3, 'Kefīrs 1 l', '4750000000029', 12, 1.35, 1.45, 0.95);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (4, 3, 'Biezpiens 9% 200 g', '4750000000036', 12, 1.49, 1.65, 1.02);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (5, 3, 'Sviests 82% 200 g', '4750000000043', 21, 2.89, 3.19, 2.10);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (6, 4, 'Rudzu maize 800 g', '4750000000050', 12, 1.79, 1.99, 1.20);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (7, 4, 'Baltmaize 500 g', '4750000000067', 12, 1.09, 1.25, 0.70);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (8, 4, 'Saldskābmaize 600 g', '4750000000074', 12, 1.99, 2.19, 1.35);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (9, 5, 'Trauku mazgāšanas līdzeklis 1 l', '4750000000081', 21, 2.49, 2.79, 1.60);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (10, 5, 'Papīra dvieļi 2 gab.', '4750000000098', 21, 1.89, 2.09, 1.15);
INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, NODOKLIS, PARDCENA1, PARDCENA2, NEWIEPCENA) VALUES (11, 5, 'Veļas pulveris 3 kg', '4750000000104', 21, 8.99, 9.99, 6.40);
-- every demo item is sold by the piece, so its card can be saved as it stands
UPDATE N_KLPREC SET MERVIENIBA = 'gab.' WHERE ISN BETWEEN 2 AND 11 AND MERVIENIBA IS NULL;
-- document keys come from the generators, so each header's lines are written with the key it got
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE VARIABLE H INTEGER;
DECLARE VARIABLE N INTEGER;
BEGIN
  INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, PZ_SERIJA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ)
    VALUES (2, 2, 2, '1001', 'PC', '05.01.2026', '05.01.2026', 'F') RETURNING ISN INTO :H;
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 2, 200, 0.82, 12, 1.19);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 3, 120, 0.95, 12, 1.35);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 4, 80, 1.02, 12, 1.49);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 5, 60, 2.10, 21, 2.89);
  EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H);
  INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, PZ_SERIJA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ)
    VALUES (3, 2, 3, '554', 'MN', '06.01.2026', '06.01.2026', 'F') RETURNING ISN INTO :H;
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 6, 100, 1.20, 12, 1.79);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 7, 150, 0.70, 12, 1.09);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 8, 90, 1.35, 12, 1.99);
  EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H);
  INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, PZ_SERIJA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ)
    VALUES (4, 2, 2, 'ML-77', '', '07.01.2026', '07.01.2026', 'T') RETURNING ISN INTO :H;
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 9, 40, 1.60, 21, 2.49);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 10, 100, 1.15, 21, 1.89);
  INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PARD_CENA) VALUES (:H, 11, 25, 6.40, 21, 8.99);
  EXECUTE PROCEDURE UPD_O_PAVADZ_SUM(:H);
  INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, PZ_SERIJA, NELEGALIZ)
    VALUES (5, 2, 2, '10.01.2026', '1', 'ZV', 'F') RETURNING ISN INTO :H;
  INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES (:H, 2, 24, 1.19, 12, 0.82);
  INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES (:H, 6, 10, 1.79, 12, 1.20);
  INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES (:H, 5, 6, 2.89, 21, 2.10);
  EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H);
  INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, PZ_SERIJA, NELEGALIZ)
    VALUES (6, 2, 3, '12.01.2026', '2', 'ZV', 'T') RETURNING ISN INTO :H;
  INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES (:H, 7, 30, 1.09, 12, 0.70);
  INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, IEP_CENA) VALUES (:H, 3, 12, 1.35, 12, 0.95);
  EXECUTE PROCEDURE UPD_O_PAVOUT_SUM(:H);
  FOR SELECT ISN FROM N_DEPART WHERE ISN > 1 INTO :N DO
    EXECUTE PROCEDURE TEKATLPROCOPTIMIZ(:N);
END^
SET TERM ; ^
UPDATE O_PAVOUT SET ISMASINA = 2, ISAPMAKSVEIDS = 1 WHERE ISMASINA IS NULL OR ISAPMAKSVEIDS IS NULL;

-- English and Russian texts of the login and of the main window's menus and tool bars, so that
-- choosing a language at login shows it.
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Dati', '&Dati', '&Data', '&Данные', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klasifikatori1', '&Saraksti', '&Lists', '&Справочники', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atskaites1', '&Atskaites', '&Reports', '&Отчёты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Brvsformasatskaites1', '&Brīvās formas atskaites', '&Free-form reports', 'Отчёты &свободной формы', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Serviss1', '&Serviss', '&Service', '&Сервис', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Datueksports1', 'Datu &eksports un imports', 'Data &export and import', '&Экспорт и импорт данных', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Datuapmaia1', 'Datu apmaiņa', 'Data exchange', 'Обмен данными', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Palgs1', '&Palīgs', '&Help', '&Помощь', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Manasizvlnes1', 'Manas izvēlnes', 'My menus', 'Мои меню', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Pavadzmjureistrcija1', '&Saņemšana-Pavadzīmju reģistrācija             ', '&Receiving - waybill registration             ', '&Приём - регистрация накладных             ', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Apmaksa1', '&Apmaksa', '&Payment', '&Оплата', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Prvietoana1', 'Pā&rvietošana', 'T&ransfer', '&Перемещение', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Prcenoana1', 'Pār&cenošana', 'Re&pricing', 'Пере&оценка', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Preuatlikumi1', '&Inventarizācijas dati', '&Inventory data', 'Данные &инвентаризации', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'MenuAtgriezana1', 'At&griešana', 'Re&turns', '&Возвраты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Pasutijumi1', 'Pasū&tījumi', '&Orders', '&Заказы', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Pavadzmjuizrakstana1', 'Izrakstīšana', 'Issuing', 'Выписка', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Projektufinansuvadba1', 'Projektu finansu vadība', 'Project finance management', 'Финансовое управление проектами', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Infopanelis1', 'Infopanelis', 'Info panel', 'Инфопанель', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Beigtdarbu1', 'Beigt darbu', 'Exit', 'Завершить работу', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Zovade1', '&Zovade un preču grupas', '&Zovade and goods groups', '&Zovade и группы товаров', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klienti1', '&Klienti', '&Clients', '&Клиенты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klientugrupas1', 'Klientu grupas', 'Client groups', 'Группы клиентов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klientupapildusgrupa1', 'Klientu papildus grupa', 'Client additional group', 'Дополнительная группа клиентов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'NodaasNoliktavas1', '&Nodaļas / Noliktavas', '&Departments / Warehouses', '&Отделы / Склады', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Sertifikti1', '&Sertifikāti', '&Certificates', '&Сертификаты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Bankas1', '&Bankas', '&Banks', '&Банки', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Muitasdeklarcijas1', '&Muitas deklarācijas', 'Customs &declarations', '&Таможенные декларации', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Licences1', '&Licences', '&Licences', '&Лицензии', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Valtas1', '&Valūtas', 'C&urrencies', '&Валюты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atlaides1', 'A&tlaides', 'D&iscounts', 'С&кидки', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Aenti1', 'Aģenti', 'Agents', 'Агенты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Papildusgrupa11', 'Papildus grupas - 1', 'Additional groups - 1', 'Дополнительные группы - 1', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Papildusgrupas21', 'Papildus grupas - 2', 'Additional groups - 2', 'Дополнительные группы - 2', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Papildusgrupas31', 'Papildus grupas - 3', 'Additional groups - 3', 'Дополнительные группы - 3', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Autotransportsunoferi1', 'Autotransports, šoferi, pakomāti          ', 'Vehicles, drivers, parcel lockers          ', 'Автотранспорт, водители, пакоматы          ', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Veikalutkli1', 'Veikalu tīkli', 'Shop chains', 'Торговые сети', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atskaitesparprecm1', 'Atskaites par &precēm', 'Reports on &goods', 'Отчёты по &товарам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atskaitesparklientiem1', 'Atskaites par &klientiem', 'Reports on &clients', 'Отчёты по &клиентам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atskaitesparpavadzmm1', 'Atskaites par pava&dzīmēm', 'Reports on &waybills', 'Отчёты по &накладным', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Apmaksuunprvietoanasatskaites1', 'Atskaites par &apmaksām, pārvietošanu un pasūtījumiem          ', 'Reports on &payments, transfers and orders          ', 'Отчёты по &оплатам, перемещениям и заказам          ', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Specilsstatistikasatskaites1', '&Speciālās statistikas atskaites', '&Special statistics reports', '&Специальные статистические отчёты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Preurealizcijadienugriezum1', 'Realizācija pa dienām', 'Sales by day', 'Реализация по дням', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Realizcijaunatgrieztspaprecm1', 'Realizācija un atgriezts pa precēm', 'Sales and returns by goods', 'Реализация и возвраты по товарам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Brutopeaprecmnodaugriezum1', 'Bruto peļņa precēm nodaļu griezumā', 'Gross profit of goods by department', 'Валовая прибыль по товарам в разрезе отделов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Preuaprite1', 'Preču aprite', 'Goods turnover', 'Оборот товаров', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Preusaraksts1', 'Preču saraksts', 'Goods list', 'Список товаров', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klientusaraksts1', 'Klientu saraksts', 'Client list', 'Список клиентов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Klientusarakstsarstruktrvienbm1', 'Klientu saraksts ar struktūrvienībām', 'Client list with branches', 'Список клиентов со структурными единицами', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'BrNodausaraksts1', 'Nodaļu saraksts', 'Department list', 'Список отделов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Saemanaspavadzmes1', 'Saņe&mšana', 'Recei&ving', 'При&ём', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Apmaksas1', 'Apmaksa', 'Payment', 'Оплата', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Prvietoanaspavadzmes1', 'Pārvietošana', 'Transfer', 'Перемещение', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Prcenoanasakti1', 'Pārcenošana', 'Repricing', 'Переоценка', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Inventarizcijasdati1', 'Inventarizācija', 'Inventory', 'Инвентаризация', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Atgrieanaspavadzmes1', 'Atgriešana', 'Returns', 'Возвраты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Pastjumi1', 'Pasūtījumi', 'Orders', 'Заказы', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Izrakstanaspavadzmes1', '&Izrakstīšana', '&Issuing', '&Выписка', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Izrakstanaspavadzmesgalvas1', 'Izrakstīšanas pavadzīmes galvas', 'Issued waybill headers', 'Заголовки выписанных накладных', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Tekoieatlikumi1', 'Tekošie atlikumi', 'Current stock', 'Текущие остатки', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Izdartsopercijas1', 'Operāciju protokols', 'Operation log', 'Протокол операций', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'BrNeielastszovade1', 'Neielasītās zovade', 'Unread zovade', 'Несчитанные zovade', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Sistmasiestdana1', 'S&istēmas iestatīšana', 'S&ystem settings', '&Настройка системы', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Paizmaksaspieirana1', '&Pašizmaksas piešķiršana', '&Cost price assignment', 'Назначение &себестоимости', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Tekooatlikumuaprins1', 'Ap&rēķinu serviss', 'Ca&lculation service', '&Расчётный сервис', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Lietotjutiesbas1', '&Lietotāju tiesības', '&User rights', '&Права пользователей', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'WWWlietotjutiesbas1', 'WWW lietotāju tiesības', 'WWW user rights', 'Права WWW пользователей', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Periodubloana1', 'Periodu bloķēšana', 'Period locking', 'Блокировка периодов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'ONLINEdatusinhronizcija1', 'ONLINE datu sinhronizācija', 'ONLINE data synchronisation', 'ONLINE синхронизация данных', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'PreuKlientumaia1', 'Preču, klientu, nodaļu, banku maiņa', 'Replacing goods, clients, departments, banks', 'Замена товаров, клиентов, отделов, банков', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Preuatlikumuizldzinananoinventarizcijas1', 'Preču atlikumu izlīdzināšana no inventarizācijas', 'Stock levelling from inventory', 'Выравнивание остатков по инвентаризации', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'oferuReisupieirana1', 'Šoferu/Reisu piešķiršana', 'Driver/trip assignment', 'Назначение водителей/рейсов', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Datuarhivana1', 'Datu arhivēšana', 'Data archiving', 'Архивирование данных', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Datukopanaarattranu1', 'Datu kopēšana ar attīrīšanu', 'Data copy with clean-up', 'Копирование данных с очисткой', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Opercijuprotokoladzana1', 'Operāciju protokola dzēšana', 'Operation log deletion', 'Удаление протокола операций', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'emailizstanaklientiem1', 'E-mail izsūtīšana klientiem', 'E-mail to clients', 'Рассылка e-mail клиентам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Akcijuautoprcenoana1', 'Akciju/nodaļu speciālo cenu auto pārcenošana', 'Automatic repricing of promotion/department prices', 'Автоматическая переоценка акционных/отдельских цен', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Saglabtoaiuplatumudzana1', 'Saglabāto aiļu platumu dzēšana logos', 'Deleting saved column widths in windows', 'Удаление сохранённой ширины колонок в окнах', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Lietotjuuzdevumi1', 'Lietotāju uzdevumi', 'User tasks', 'Задания пользователей', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Lokalizcija1', 'Lokalizācija', 'Localisation', 'Локализация', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Formuredaktors1', 'Etiķešu, plauktu zīmju formu redaktors - pavadzīmēm', 'Label and shelf tag form editor - waybills', 'Редактор форм этикеток и ценников - накладные', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Etieuplauktuzmjuformuredaktorsnodausarakstam1', 'Etiķešu, plauktu zīmju formu redaktors - nodaļu sarakstam          ', 'Label and shelf tag form editor - department list          ', 'Редактор форм этикеток и ценников - список отделов          ', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Uzkasesunsvaruapartiem1', 'Uz &kases, svaru u.c. aparātiem', 'To &cash registers, scales and other devices', 'На &кассы, весы и др. аппараты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'UzQUIVOfinansuuzskaitessistmu1', 'Uz &QUIVO - Finansu Uskaites Sistēmu', 'To &QUIVO - financial accounting system', 'В &QUIVO - систему финансового учёта', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'UzPASUTDBF1', 'Uz BRENVO PASUT.DBF failu', 'To BRENVO PASUT.DBF file', 'В файл BRENVO PASUT.DBF', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'NoBRENVOpastjumuvaila1', 'No BRENVO pasūtījuma faila', 'From BRENVO order file', 'Из файла заказа BRENVO', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'UzNielsenFTP1', 'Uz Nielsen FTP', 'To Nielsen FTP', 'На Nielsen FTP', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatuapmaiaarWWW', 'Datu apmaiņa ar Opencart un XML WWW veikalu          ', 'Data exchange with Opencart and XML web shops          ', 'Обмен данными с Opencart и XML интернет-магазинами          ', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'WooCommerceWWWveikalus', 'Datu apmaiņa ar WooCommerce WWW veikalu', 'Data exchange with WooCommerce web shop', 'Обмен данными с интернет-магазином WooCommerce', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'FacepalmWWW', 'Datu apmaiņa ar Facepalm WWW veikalu', 'Data exchange with Facepalm web shop', 'Обмен данными с интернет-магазином Facepalm', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'ShopifyWWW', 'Datu apmaiņa ar Shopify WWW veikalu', 'Data exchange with Shopify web shop', 'Обмен данными с интернет-магазином Shopify', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'PrestashopWWW', 'Datu apmaiņa ar Prestashop WWW veikalu', 'Data exchange with Prestashop web shop', 'Обмен данными с интернет-магазином Prestashop', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'PastjumusaemananoEdisoft1', 'Datu apmaiņa ar Edisoft', 'Data exchange with Edisoft', 'Обмен данными с Edisoft', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'PastjumudatuapmaiaarTelemaa1', 'Datu apmaiņa ar Telema', 'Data exchange with Telema', 'Обмен данными с Telema', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Equinoxdatuapmaia1', 'Datu apmaiņa ar Equinox', 'Data exchange with Equinox', 'Обмен данными с Equinox', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatuapmaiaarETop1', 'Datu apmaiņa ar E-Top', 'Data exchange with E-Top', 'Обмен данными с E-Top', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatuapmaiaarD3651', 'Datu apmaiņa ar D365', 'Data exchange with D365', 'Обмен данными с D365', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatuapmaiaarVIA3L1', 'Datu apmaiņa ar VIA3L', 'Data exchange with VIA3L', 'Обмен данными с VIA3L', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatuapmaiaERiniXMLformt1', 'Datu apmaiņa ar PEPPOL E-Rēķini XML', 'Data exchange with PEPPOL e-invoices XML', 'Обмен данными с PEPPOL e-счета XML', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'DatueksportsTOPformt1', 'Datu eksports TOP formātā', 'Data export in TOP format', 'Экспорт данных в формате TOP', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Rubexautomtiskieprocesi1', 'Rubex automātiskie procesi', 'Rubex automatic processes', 'Автоматические процессы Rubex', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Parsistmu1', 'Par sistēmu', 'About', 'О системе', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Jaunumi1', 'Jaunumi', 'What is new', 'Новости', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'InformcijauzTOLVERN1', 'Informācija uz TOLVERN', 'Information to TOLVERN', 'Информация в TOLVERN', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Konfigurana1', 'Konfigurēšana', 'Configuration', 'Конфигурация', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'btSanemsana', 'Saņemšana', 'Receiving', 'Приём', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'btInventarizacija', 'Inventariz.', 'Inventory', 'Инвентариз.', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spProjekti', 'Projekti', 'Projects', 'Проекты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spMimimizet', 'Samazināt', 'Minimise', 'Свернуть', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'btZovadeUnGrupas', 'Zovade un grupas', 'Zovade and groups', 'Zovade и группы', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'btKlienti', 'Klienti', 'Clients', 'Клиенты', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'btMemoryZovade', 'Zovade atmiņā', 'Zovade in memory', 'Zovade в памяти', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'SpPrecuAtskaites', 'Par precēm', 'On goods', 'По товарам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spAtskKlienti', 'Par klientiem', 'On clients', 'По клиентам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spAtskPavadzimes', 'Par pavadzīmēm', 'On waybills', 'По накладным', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spAtskApmaksasParv', 'Par apmaksām', 'On payments', 'По оплатам', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'spSpecStatistika', 'Spec statistika', 'Spec. statistics', 'Спец. статистика', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'MainForm', 'Label1', 'Fonta izmērs :', 'Font size :', 'Размер шрифта :', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'Title', 'Paroles ievads', 'Password entry', 'Ввод пароля', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'btOK', 'OK', 'OK', 'OK', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'btAtlikt', '&Aizvērt', '&Close', '&Закрыть', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'lblValoda', 'Valoda/Language', 'Valoda/Language', 'Язык/Language', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'lblDatuBaze', 'Datu bāze', 'Database', 'База данных', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'lblLietotajs', 'Lietotāja vārds', 'User name', 'Имя пользователя', 'F');
INSERT INTO N_VALODAS (PROGRAM, FORM_NAME, COMPONENT_NAME, LV, EN, RU, NOT_UPDATE) VALUES ('KV', 'EnterPasword', 'lblParole', 'Parole', 'Password', 'Пароль', 'F');

-- the rows above carry their own keys: the generators move past them, so the first new row of
-- each table gets a free key
EXECUTE PROCEDURE GENERATORS_PAST_KEYS;
