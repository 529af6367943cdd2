/*
 * Lays out a sales waybill once, in the constructor, and refills its captions for each run.
 * QuickRep1BeforePrint opens the waybill record and its lines, sets the number formats, writes the
 * header, party and signature texts and ends with FormasDala, so a derived form can change what
 * was just set. The totals come later: kopsummas runs when the band under the table's summary is
 * about to print, because it needs the running sum of the lines. Layout and filling code meet only
 * through element names passed to el, so a name changed in one place must be changed in the other.
 */
#include "documents/izrakstisana/druka/IzrPavKopsavilkums.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/numbering/Saraksti.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Format.h"

#include <QImage>
#include <cmath>

namespace {

// Only the exact text "T" switches a setting on; an empty value or a lowercase "t" reads as off.
bool kopsT(const db::Value& v) {
    return v.toString() == QLatin1String("T");
}

// The pattern may pad the number to a width, and the padding is trimmed off again: 2.5 through
// "%10.3f" becomes "2.500".
QString kopsF(const char* fmt, double v) {
    return core::format(QString::fromLatin1(fmt), {v}).trimmed();
}

// Folds the two forms of "no date", a null and the database's zero date, into an invalid QDate, so
// callers need a single isValid test.
QDate kopsDatums(const db::Value& v) {
    if (v.isNull()) return QDate();
    const QDateTime dt = v.toDateTime();
    return dt == db::zeroDateTime() ? QDate() : dt.date();
}

} // namespace

TIzrPavKopsavilkums::TIzrPavKopsavilkums(db::Connection& db, const QString& name,
                                         const std::vector<rep::Column>& kolonnas)
    : TIzrDrukasForma(db, name, QStringLiteral("Pavadzīme")) {
    Sasaistit("KartotPecGrupas", &KartotPecGrupas);
    Sasaistit("RindasKartiba", &RindasKartiba);
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.bottomMm = 20;
    Bloket = Bloksana::Vienmer;
    // The name cell is composed per record into this calculated field. PrecesNosaukums is virtual
    // and is reached through the hook during a run, when the derived form is fully built; a direct
    // call from this constructor would not reach its override. The text is cut to the 250
    // characters declared for the field.
    ReportSQL.addCalcField(QStringLiteral("PreceunSertif"), db::FieldType::Text, 250);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        ds.field(u"PreceunSertif").setValue(PrecesNosaukums(ds).left(250));
    };
    // The running total of SUMBEZPVN is kept as a pointer because kopsummas reads its value when
    // the totals band prints.
    m_sumBez = QuickRep1.addSum(QStringLiteral("kopsSumBezPvn"), QStringLiteral("SUMBEZPVN"));
    veidotJoslas();
    Tabula = rep::addTable(QuickRep1, kolonnas,
                           {.header = QStringLiteral("QRBand3"),
                            .detail = QStringLiteral("QRBand2"),
                            .summary = QStringLiteral("QRBand4")});
    // Sets only the line's style; whether the rule under each line is drawn is decided at every
    // run from ISIIZRSEPARATOR.
    Tabula.detail->frame.style = Qt::DotLine;

    // Totals, signatures and the memo under the summary.
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // Hangs on the table's summary, so it follows the last line of goods. The lowest element
    // starts at 60 and ends at 64.5, which the height of 66 just holds.
    rep::Band* kop = Tabula.summary->addChild(QStringLiteral("ChildBand1"), 66);
    // One totals row: the caption is right-aligned in 90 to 160 and the value in 160 to 190, so
    // the amounts line up at the right edge whatever their length. The value starts empty and is
    // found again by its name.
    auto rinda = [&](const char* cap, const char* capText, const char* val, double y) {
        rep::Element* c = kop->addLabel(QString::fromLatin1(cap), 90, y, 70, 4.5, QString::fromUtf8(capText));
        c->font = f9;
        c->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* v = kop->addLabel(QString::fromLatin1(val), 160, y, 30, 4.5, QString());
        v->font = f9;
        v->align = Qt::AlignRight | Qt::AlignTop;
    };
    rinda("QRLabel1", "Preču summa bez PVN", "QRExpr2", 1);
    rinda("shTxtAtlaide", "Atlaide", "shAtlaideSum", 5.5);
    // Shares the discount row but stays clear of it: it ends at 85, and the row's caption starts
    // at 90.
    kop->addLabel(QStringLiteral("shAtlaideProc"), 60, 5.5, 25, 4.5, QString())->align = Qt::AlignRight;
    rinda("QRLabel2", "Kopā ar atlaidi", "shBezPvn", 10);
    rinda("QRLabel3", "PVN", "shPvn", 14.5);
    // The separate 5 % pair sits on the VAT row, between 20 and 75. Both parts are switched off at
    // the start of each run and show only if a form enables them.
    kop->addLabel(QStringLiteral("shPVN5Label"), 20, 14.5, 25, 4.5, QStringLiteral("PVN 5 %"))->font = f9;
    kop->addLabel(QStringLiteral("shPVN5Value"), 45, 14.5, 30, 4.5, QString())->font = f9;
    kop->addShape(QStringLiteral("QRShape1"), 90, 19.5, 100, 0.5, rep::ShapeKind::HLine);
    rinda("QRLabel4", "Summa apmaksai :", "shKopsumma", 20);
    el("shKopsumma")->font = b9;
    kop->addLabel(QStringLiteral("QRLabel13"), 0, 25, 35, 4.5, QStringLiteral("Summa apmaksai :"))->font = b9;
    // Begins just right of its 35 wide caption and may grow downwards, since an amount in words
    // can need more than one line.
    rep::Element* vardi = kop->addLabel(QStringLiteral("QRDBText5"), 36, 25, 154, 4.5, QString());
    vardi->font = rep::defaultFont(9, true);
    vardi->font.setItalic(true);
    vardi->stretch = true;
    // One signature block, 90 wide, at the left edge x; blocks at 0 and 100 therefore do not
    // overlap. The name and date labels get names of their own because each run replaces their
    // captions. The small text under the line takes the line's name plus "Z", so QRLabel6 gives
    // QRLabel6Z.
    auto paraksts = [&](double x, const char* kasNos, const char* kas, const char* vards, const char* datums,
                        const char* linija, const char* linijasTeksts) {
        kop->addLabel(QString::fromLatin1(kasNos), x, 32, 90, 4.5,
                      QString::fromUtf8(kas) + QStringLiteral(" :"))
            ->font = b9;
        kop->addLabel(QString::fromLatin1(vards), x, 37, 90, 4.5,
                      QStringLiteral("Vārds, uzvārds ____________________________"))
            ->font = f9;
        kop->addLabel(QString::fromLatin1(datums), x, 42, 90, 4.5, QStringLiteral("Datums"))->font = f9;
        kop->addLabel(QString::fromLatin1(linija), x, 49, 90, 4.5, QString::fromUtf8(linijasTeksts))->font =
            f9;
        kop->addLabel(QString::fromLatin1(linija) + QStringLiteral("Z"), x + 20, 54, 60, 4.5,
                      QStringLiteral("(paraksts   Z.V)"))
            ->font = rep::defaultFont(8);
    };
    paraksts(0, "lbIzsniedzaCap", "Izsniedza", "QRLabel5", "DatVardIzsniedza", "QRLabel6",
             "Izsniedza  ________________________________");
    paraksts(100, "lbPienemaCap", "Pieņēma", "QRLabel10", "DatVardPienema", "QRLabel11",
             "Pieņēma  _________________________________");
    kop->addLabel(QStringLiteral("lbPiegDatums"), 0, 60, 190, 4.5,
                  QStringLiteral("Piegādes datums :20__\"___\"______________________________"))
        ->font = f9;
    // The totals are worked out here and not in QuickRep1BeforePrint because the sum of the lines
    // is complete only after they have gone through the report.
    kop->beforePrint = [this] {
        kopsummas();
        return true;
    };
    // A child of the totals band, so it prints below the signatures. The fixed-pitch font keeps
    // columns aligned with spaces in place, and the text grows the band from its small starting
    // height. Each run clears it before FormasDala.
    rep::Band* memo = kop->addChild(QStringLiteral("bndKopsavilkums"), 5);
    rep::Element* m = memo->addLabel(QStringLiteral("Art2_SUM"), 0, 0, 190, 4, QString());
    m->font = QFont(QStringLiteral("Courier New"), 8);
    m->stretch = true;
}

// Makes the page header and the title band, mostly with empty labels. It runs once, before the
// table is added, and reads no waybill data, since no record is open at that time.
void TIzrPavKopsavilkums::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("QRBand5"), 28);
    galva->addImage(QStringLiteral("QRDBImage1"), 0, 0, 50, 14);
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 4,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    lapa->font = rep::defaultFont(8);
    // Right-aligned and ending at 95, while the number starts at 96, so title and number read as
    // one line.
    rep::Element* t = galva->addLabel(QStringLiteral("TitleTXT"), 0, 5, 95, 6, QString());
    t->font = rep::defaultFont(12, true);
    t->align = Qt::AlignRight | Qt::AlignTop;
    galva->addLabel(QStringLiteral("TextNumurs"), 96, 5, 94, 6, QString())->font = rep::defaultFont(12, true);
    galva->addLabel(QStringLiteral("lbIzrDatumsCap"), 50, 12, 40, 5, QStringLiteral("Izrakstīšanas datums:"))
        ->font = f9;
    rep::Element* d = galva->addLabel(QStringLiteral("TextDatums"), 90, 12, 60, 5, QString());
    d->font = b9;
    galva->addLabel(QStringLiteral("shPasutNr"), 100, 18, 90, 4.5, QString())->align = Qt::AlignRight;

    rep::Band* tb = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRTitle"), 66);
    // Takes the value's width before the caption's, the reverse of ParakstsUnLauks, so that the
    // caption width can default to 35.
    auto lauks = [&](const char* cap, const char* capText, const char* name, double x, double y, double w,
                     double capW = 35) {
        ParakstsUnLauks(tb, cap, QString::fromUtf8(capText), name, x, y, capW, w);
    };
    // Builds the eight requisites of one party under a common prefix: "Nosut" and "GNOS1" make
    // NosutGNOS1, the same name the filling loop composes. The last row starts 18.5 below y and is
    // followed by the next block at 24 and the payment row at 48.
    auto bloks = [&](const char* p, double y, const char* kas, const char* adrese2) {
        // The joined name is a temporary. Its constData pointer lives until the end of the full
        // expression, which covers the call it is passed to; kept in a variable it would dangle.
        auto n = [&](const char* s) { return QByteArray(p) + s; };
        lauks(n("Cap").constData(), kas, n("GNOS1").constData(), 0, y, 154);
        tb->element(QString::fromLatin1(n("Cap")))->font = b9;
        tb->element(QString::fromLatin1(n("GNOS1")))->font = rep::defaultFont(10, true);
        lauks(n("JuridAdreseCap").constData(), "Juridiskā adrese :", n("JuridAdrese1").constData(), 0, y + 5,
              154);
        lauks(n("TirdzAdreseCap").constData(), adrese2, n("TirdzAdrese1").constData(), 0, y + 9.5, 154);
        lauks(n("RegNrCap").constData(), "Reģistr.Nr.", n("RegNr1").constData(), 0, y + 14, 55);
        lauks(n("NodMaksKodsCap").constData(), "Nodokļu maksātāja kods", n("NodMaksKods1").constData(), 95,
              y + 14, 54, 40);
        lauks(n("BankaCap").constData(), "Banka :", n("Banka1").constData(), 0, y + 18.5, 55);
        lauks(n("KodsCap").constData(), "Kods", n("Kods1").constData(), 95, y + 18.5, 28, 10);
        lauks(n("KontsCap").constData(), "Konts", n("Konts1").constData(), 136, y + 18.5, 43, 10);
    };
    bloks("Nosut", 0, "Nosūtītājs :", "Izsniegš.v.adrese :");
    bloks("San", 24, "Saņēmējs :", "Saņemšanas v.adrese :");
    lauks("QRLabel7", "Apmaksāt līdz :", "shApmLidz", 0, 48, 55);
    tb->element(QStringLiteral("shApmLidz"))->font = b9;
    lauks("QRLabel15", "Apmaksas veids :", "QRLabel16", 95, 48, 59);
    tb->addLabel(QStringLiteral("QRLabel17"), 0, 52.5, 110, 4.5, QStringLiteral("Apraksts : preču piegāde"))
        ->font = f9;
    tb->addLabel(QStringLiteral("shKlientaAtlikums"), 110, 52.5, 80, 4.5, QString())->font = f9;
    lauks("shSoferisNos", "Pārvadātājs :", "shSoferis", 0, 57, 154);
    lauks("QRLabel18", "Aģents :", "shAgents", 0, 61.5, 154);
}

QString TIzrPavKopsavilkums::PrecesNosaukums(db::DataSet& ds) const {
    const QString prece = ds.field(u"PRECE").asString();
    const int sert = ds.hasField(u"ISSERTIF") ? ds.field(u"ISSERTIF").asInt() : 0;
    const QString nos =
        sert > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_SERTIF"), sert, QStringLiteral("GNOS"))
                 : QString();
    if (kopsT(Isi(QStringLiteral("ISIIZRSERTIF"))) && !nos.isEmpty())
        return prece + QStringLiteral(" \\ ") + nos;
    return prece;
}

// The exact comparison with zero works because kopsummas passes an amount already rounded as
// money, so a tiny remainder arrives as 0. Any other amount is captioned with the default rate,
// not with one derived from the sums.
QString TIzrPavKopsavilkums::PvnParaksts(double pvnKopa) const {
    if (pvnKopa == 0) return QStringLiteral("PVN 0%");
    return QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral(" %");
}

// Reads the waybill record, so a form may call it only once that record is open, as it is in
// FormasDala.
void TIzrPavKopsavilkums::Parvadatajs(bool pilns, bool redzams, const QString& paraksts) {
    el("shSoferisNos")->enabled = redzams;
    el("shSoferis")->enabled = redzams;
    const QString nos = Isi(QStringLiteral("ISIIZRSOFERNOS")).toString();
    // A caption given in the settings wins over the one the form passes.
    el("shSoferisNos")->caption = nos.isEmpty() ? paraksts : nos;
    const int masina = pz("ISMASINA").toInt();
    QString soferis = MasinasTeksts(Savienojums(), masina, pz("SOFERIS").toString());
    // The short text applies only to vehicle numbers above 1; for the others the text from
    // MasinasTeksts stays even when the full one was not asked for. A vehicle without a name falls
    // back to the driver text of the waybill.
    if (!pilns && masina > 1) {
        // the vehicle's name alone, when it has one
        const QString vards =
            GetNotUseString(Savienojums(), QStringLiteral("N_MASINA"), masina, QStringLiteral("GNOS"));
        soferis = vards.isEmpty() ? pz("SOFERIS").toString() : vards;
    }
    el("shSoferis")->caption = soferis;
}

// Each branch returns exactly eight strings in the order name, legal address, trade address,
// registration number, VAT number, bank, bank code, account. An override must keep both count and
// order, because the caller indexes 0 to 7 without checking the size.
QStringList TIzrPavKopsavilkums::Sutitajs() {
    QStringList sutitajs;
    if (const int cits = pz("ISKLIENTREKVIZ").toInt(); cits != 0) {
        // a client without a bank still names the sender
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.REGNR, "
                                   "N_KLIENT.PVNKODS, N_BANKA.GNOS BANKA, N_BANKA.KODS, N_KLIENT.KONTS FROM "
                                   "N_KLIENT LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = N_BANKA.ISN WHERE "
                                   "N_KLIENT.ISN = :ISN"),
                    &Savienojums().shared());
        q.setParam(u"ISN", cits);
        q.open();
        // Columns are read by position, so the order of the SELECT is the order on paper. If the
        // client is not found, eight empty strings keep the list at its full length.
        for (int i = 0; i < 8; ++i)
            sutitajs << (q.eof() ? QString() : q.field(i).asString());
    } else if (pz("BANK_NR").toInt() == 2) {
        for (const char* k :
             {"GNOS", "ADRESE", "TIRDZNADR", "REGNR", "NODOKLA_NR", "BANKNOS", "BANKKODS", "BANKKONTS"})
            sutitajs << GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), pz("ISNODALA").toInt(),
                                        QString::fromLatin1(k));
    } else {
        for (const char* k : {"ISIORGNOS", "ISIORGADR", "ISIORGTIRADR", "ISIREGNR", "ISINOD_NR", "ISIBANKNOS",
                              "ISIBANKKODS", "ISINORREKINS"})
            sutitajs << Isi(QString::fromLatin1(k)).toString();
    }
    return sutitajs;
}

// The order matters: the waybill is opened before its fields are read through pz, the lines are
// opened before their fields get formats, and FormasDala comes last.
void TIzrPavKopsavilkums::QuickRep1BeforePrint() {
    SaktIzdruku();
    // A rate of 1 makes the divisions in kopsummas leave the amounts unchanged and drops the
    // currency and rate prefix from the amount in words.
    if (!ArValutu) {
        Kurss = 1;
        PavadzValuta.clear();
    }
    // Cleared so that nothing reads the previous run's sum before kopsummas sets the new one.
    RinduSumma = 0;
    AtvertPavadzimi();
    Tabula.detail->frame.bottom = kopsT(Isi(QStringLiteral("ISIIZRSEPARATOR")));
    AtvertRinduSql(RinduSql(), Kartiba());

    // Formats.
    const bool bezDecimalam = kopsT(Isi(QStringLiteral("ISIDAUDZBEZDECIMAL")));
    // The table's total uses the same mask as the lines, so 2 shows as "2" or "2.000" in both.
    // Every form must therefore select DAUDZUMS and give a summed column named SUMDaudzums;
    // neither is checked here.
    const QString daudz = bezDecimalam ? QStringLiteral("#0") : QStringLiteral("#0.000");
    ReportSQL.setDisplayFormat(u"DAUDZUMS", daudz);
    Tabula.column(QStringLiteral("SUMDaudzums")).sum->mask = daudz;
    int zimes = Isi(QStringLiteral("ISIIZRBEZPVNZIMES")).toInt();
    // A setting outside 0 to 7 is treated as 0, and 0 means the usual three decimals, not none: 2
    // gives "#0.00", 4 gives "#0.0000", 0 and 9 give "#0.000".
    if (zimes < 0 || zimes > 7) zimes = 0;
    // Each form brings its own query, so these price and sum columns are formatted only if
    // present.
    for (const char* f : {"CENAARPVNBEZATLAIDES", "SUMBEZPVN", "SUMBEZPVNARATL"})
        if (ReportSQL.hasField(QString::fromLatin1(f)))
            ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    if (ReportSQL.hasField(u"PIECENOJ")) ReportSQL.setDisplayFormat(u"PIECENOJ", QStringLiteral("#0.00"));
    const QString cena =
        zimes == 0 ? QStringLiteral("#0.000") : QStringLiteral("#0.") + QString(zimes, QLatin1Char('0'));
    for (const char* f : {"CENA", "CENABEZPVNARATLAIDI"})
        if (ReportSQL.hasField(QString::fromLatin1(f)))
            ReportSQL.setDisplayFormat(QString::fromLatin1(f), cena);

    // Page header.
    el("QRDBImage1")->image = QImage::fromData(Isi(QStringLiteral("ISILOGO")).toBytes());
    const QString serija = pz("PZ_SERIJA").toString().trimmed(),
                  numurs = pz("NR_PAVADZ").toString().trimmed();
    // With series "AB" and number "123" the text is " AB-123"; without a series the number stands
    // alone, with no dash.
    el("TextNumurs")->caption =
        serija.isEmpty() ? numurs : QLatin1Char(' ') + serija + QLatin1Char('-') + numurs;
    el("TextDatums")->caption = DatumsVardiem(kopsDatums(pz("DATUMS")));
    const QString pasut = pz("PASUT_NR").toString();
    el("shPasutNr")->enabled = !pasut.isEmpty();
    el("shPasutNr")->caption = QStringLiteral("Pasūtījuma Nr ") + pasut;

    // Sender: another client's requisites, the department's, else the firm's.
    auto set = [&](const QString& n, const QString& v) { el(n.toLatin1().constData())->caption = v; };
    // The name parts run parallel to the lists of both parties: entry i of each list goes to the
    // label ending in vietas[i].
    const char* vietas[] = {"GNOS1",        "JuridAdrese1", "TirdzAdrese1", "RegNr1",
                            "NodMaksKods1", "Banka1",       "Kods1",        "Konts1"};
    const QStringList sutitajs = Sutitajs();
    const int banka = pz("ISBANKA").toInt();
    const QStringList sanemejs = {
        pz("KLIENTS").toString(),
        pz("ADRESE").toString(),
        pz("ADRESE2").toString(),
        pz("REGNR").toString(),
        pz("PVNKODS").toString(),
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS")),
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS")),
        pz("KONTS").toString(),
    };
    for (int i = 0; i < 8; ++i) {
        set(QStringLiteral("Nosut") + QLatin1String(vietas[i]), sutitajs[i]);
        set(QStringLiteral("San") + QLatin1String(vietas[i]), sanemejs[i]);
    }

    // Payment, description, balance, agent.
    const QDate lidz = kopsDatums(pz("APM_LIDZ"));
    el("shApmLidz")->caption = lidz.isValid() ? lidz.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    el("QRLabel16")->caption = ApmKontaDati(Savienojums(), pz("ISAPMAKSVEIDS").toInt(), 1).toString();
    el("QRLabel17")->caption = QStringLiteral("Apraksts : ") + pz("INTRA_DARV").toString();
    const bool bilance = kopsT(Isi(QStringLiteral("ISIIZRKLBIL")));
    el("shKlientaAtlikums")->enabled = bilance;
    // The balance is calculated only when its line is shown, and as of the waybill's date.
    if (bilance)
        el("shKlientaAtlikums")->caption =
            core::format(u"Klienta atlikums : %10.2f",
                         {core::roundMoney(KlientaBilance(Savienojums(), pz("ISKLIENT").toInt(), false, false,
                                                          {}, pz("DATUMS").toDateTime()))});
    const bool agents = kopsT(Isi(QStringLiteral("ISIIZRAGENTS")));
    el("QRLabel18")->enabled = agents;
    el("shAgents")->enabled = agents;
    el("shAgents")->caption = GetNotUseString(Savienojums(), QStringLiteral("N_AGENTS"),
                                              pz("ISAGENTS").toInt(), QStringLiteral("GNOS"));

    // Signatures.
    const QDate datums = kopsDatums(pz("DATUMS"));
    // Captions persist between runs, so the blank line for handwriting is written back whenever no
    // name is known; otherwise an earlier name would stay.
    el("QRLabel5")->caption = IzsniedzejaVards.isEmpty()
                                  ? QStringLiteral("Vārds, uzvārds ____________________________")
                                  : QStringLiteral("Vārds, Uzvārds : ") + IzsniedzejaVards;
    const QString pienema = pz("PZSANEMPERS").toString();
    el("QRLabel10")->caption = pienema.isEmpty()
                                   ? QStringLiteral("Vārds, uzvārds ____________________________")
                                   : QStringLiteral("Vārds, Uzvārds : ") + pienema;
    el("DatVardIzsniedza")->caption = DatumsVardiem(datums);
    // With the setting on, the receiver's date is left as a blank to fill in by hand instead of
    // repeating the waybill's date.
    el("DatVardPienema")->caption = kopsT(Isi(QStringLiteral("ISIIZRSANEMDATUMS")))
                                        ? QStringLiteral("20___.'___'_________________________")
                                        : DatumsVardiem(datums);
    // These parts are switched off or emptied on every run, and before FormasDala, so a form has
    // to enable them each time and no state carries over.
    el("shPVN5Label")->enabled = false;
    el("shPVN5Value")->enabled = false;
    el("lbPiegDatums")->enabled = false;
    el("Art2_SUM")->caption.clear();
    FormasDala();
}

void TIzrPavKopsavilkums::kopsummas() {
    // the goods sum as printed, so the discount agrees with what the page shows
    const QString precuSumma = core::formatFloat(u"#0.000", m_sumBez->value());
    el("QRExpr2")->caption = precuSumma;
    // Reading the text back drops the digits that are not printed: 100.0004 shows as 100.000 and
    // counts as 100.
    RinduSumma = rep::parseNumber(precuSumma);
    // The stored totals are converted by the rate here, but the sum of the lines is not, so a
    // form's query has to deliver SUMBEZPVN in the printed currency already.
    const double bezPvn = pz("BEZPVNSUMMA").toDouble() / Kurss, pvn = pz("PVNSUMMA").toDouble() / Kurss;
    const double kopa = pz("KOPSUMMA").toDouble() / Kurss;
    const double citas =
        AtlaideArCitamIzm ? (pz("CITAS_IZM").toDouble() + pz("CITAS2_IZM").toDouble()) / Kurss : 0.0;
    // The discount is the gap between the goods sum and the net total, with other costs added back
    // since the net includes them: goods 100, costs 3 and net 98 give 100 - 98 + 3 = 5, printed
    // "5.000".
    const double d = RinduSumma - bezPvn + citas;
    // A gap under one cent counts as rounding and blanks both caption and amount. A negative gap
    // of a cent or more prints with its minus sign.
    const bool irAtlaide = std::abs(d) >= 0.01;
    el("shTxtAtlaide")->caption = irAtlaide ? QStringLiteral("Atlaide") : QString();
    el("shAtlaideSum")->caption = irAtlaide ? kopsF("%10.3f", d) : QString();
    const double p = pz("PIECENOJ").toDouble();
    // Depends on PIECENOJ alone, so it can show even when the amount beside it is blank. The sign
    // is dropped: -5 prints as 5.00%.
    el("shAtlaideProc")->caption =
        p != 0 ? core::format(u"%6.2f", {std::abs(p)}) + QLatin1Char('%') : QString();
    el("shBezPvn")->caption = core::formatFloat(u"#0.00", bezPvn);
    el("QRLabel3")->caption = PvnParaksts(core::roundMoney(pvn));
    el("shPvn")->caption = core::formatFloat(u"#0.00", pvn);
    const QString kopaTeksts = core::formatFloat(u"#0.00", kopa);
    el("shKopsumma")->caption = kopaTeksts;
    QString vardi;
    if (Kurss != 1)
        vardi = QStringLiteral("Valūta=") + PavadzValuta + QStringLiteral(" Kurss=") +
                core::format(u"%7.4f. ", {Kurss});
    // The words are made from the printed figure, not from the raw value, so the two cannot
    // differ: 12.3449 prints as 12.34 and is spelled as 12.34.
    el("QRDBText5")->caption = vardi + SumLat(rep::parseNumber(kopaTeksts), PavadzValuta, QString());
    // Last, so a form sees RinduSumma filled and can overwrite any of the totals captions.
    PecKopsummam();
}
