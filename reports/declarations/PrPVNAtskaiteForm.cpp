/*
 * Lays out the input VAT annex as a landscape page and fills it from the database at each run. The
 * constructor builds the bands, columns and sums once and ties the report to m_rindas. Opcija
 * takes the run's settings, then Sagatavot reads the documents into m_dati, copies them to
 * m_rindas and sets the captions that depend on the period and the firm. Layout and data meet
 * through names, so the field names in PvnLauki and element names such as QRLabel14 must be
 * spelled alike in both places.
 */
#include "reports/declarations/PrPVNAtskaiteForm.h"

#include "platform/db/Sql.h"

namespace {
const double PvnPlatums = 277;
// Sagatavot appends its values by position, so this order and the order in its append call must
// change together. KLISN is the partner key that the group breaks on; no column prints it.
const QStringList PvnLauki = {
    QStringLiteral("KLISN"),     QStringLiteral("KLIENTS"), QStringLiteral("NR_PAVADZ"),
    QStringLiteral("DAT_SANEM"), QStringLiteral("PVNKODS"), QStringLiteral("BEZPVNSUMMA"),
    QStringLiteral("PVNSUMMA"),  QStringLiteral("ISN"),     QStringLiteral("KOPSUMMA"),
    QStringLiteral("ShBezPVN"),  QStringLiteral("ShPVN")};
} // namespace

TPrPVNAtskaite::TPrPVNAtskaite(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPVNAtskaite"), QStringLiteral("PIELIKUMS PIE PVN ATSKAITES")) {
    // The report holds a pointer to this member, so the rows that Sagatavot refills later are seen
    // without setting it again.
    QuickRep1.rows = &m_rindas;
    m_rindas.setFields(PvnLauki);
    QuickRep1.page.landscape = true;
    BezHronometra = true;
    LapasPlatums(QuickRep1, PvnPlatums);
    VeidotAtlasesJoslu({QStringLiteral("-")});
    QuickRep1.element(QStringLiteral("shISIORGNOS"))->enabled = false;
    QuickRep1.element(QStringLiteral("QRSysData3"))->enabled = false;
    QRBand5->height = 9;

    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true),
                liels = rep::defaultFont(10, true);
    rep::Band* t = QRBand1;
    t->height = 40;
    // Adds a label of height 5 to the head band and returns it, so that a caller can still align
    // it. Labels with an empty caption are looked up by name in Sagatavot.
    const auto label = [&](const char* vards, double x, double y, double w, const QString& s,
                           const QFont& f) {
        rep::Element* e = t->addLabel(QString::fromLatin1(vards), x, y, w, 5, s);
        e->font = f;
        return e;
    };
    label("lbPielikums", PvnPlatums - 110, 0, 110, QStringLiteral("2. pielikums"), teksts)->align =
        Qt::AlignRight;
    label("lbNoteikumi", PvnPlatums - 110, 4, 110,
          QStringLiteral("Ministru kabineta 2001. gada 30. janvāra noteikumiem Nr. 46"), teksts)
        ->align = Qt::AlignRight;
    label("lbVirsraksts", 0, 10, PvnPlatums,
          QStringLiteral(
              "Pārskats par priekšnodokļa summām, kas iekļautas pievienotās vērtības nodokļa deklarācijā"),
          liels)
        ->align = Qt::AlignHCenter;
    label("lbPeriods", 0, 17, 40, QStringLiteral("Taksācijas periods"), teksts);
    label("QRLabel14", 41, 17, 15, QString(), trekns);
    label("lbMenesis", 57, 17, 18, QStringLiteral("mēnesis"), teksts);
    label("QRLabel4", 76, 17, 10, QString(), trekns);
    label("lbNosaukums", 0, 23, 110,
          QStringLiteral("Ar pievienotās vērtības nodokli apliekamās personas nosaukums "), teksts);
    label("QRLabel16", 111, 23, 160, QString(), trekns);
    label("lbRegNr", 0, 29, 110,
          QStringLiteral("Ar pievienotās vērtības nodokli apliekamās personas reģistrācijas numurs"), teksts);
    label("QRLabel19", 111, 29, 160, QString(), trekns);

    struct Kolonna {
        const char *vards, *virsraksts, *lauks, *maska;
        double platums;
        Qt::Alignment lidzinajums;
    };
    // The widths add up to 70 + 40 + 45 + 30 + 30 + 50 = 265. Starting at 11, behind the line
    // number, the columns end at 276, just inside the 277 of the page, so a wider column must take
    // its space from another.
    const Kolonna kolonnas[] = {
        {"KLIENTS", "Darījuma partnera nosaukums", "KLIENTS", "", 70, Qt::AlignLeft},
        {"PVNKODS", "Darījuma partnera ar PVN apliekamās personas reģistrācijas numurs", "PVNKODS", "", 40,
         Qt::AlignLeft},
        {"DAT_SANEM",
         "Datums, kurā rodas tiesības atskaitīt priekšnodokli (saskaņā ar likuma 10. panta pirmo daļu)",
         "DAT_SANEM", "dd.MM.yyyy", 45, Qt::AlignHCenter},
        {"ShBezPVN", "Preču vai pakalpojumu vērtība bez PVN (EUR)", "ShBezPVN", "#0.00", 30, Qt::AlignRight},
        {"ShPVN", "Pievienotās vērtības nodoklis (EUR)", "ShPVN", "#0.00", 30, Qt::AlignRight},
        {"NR_PAVADZ", "Attaisnojuma dokumenta (preču pavadzīmes-rēķina) numurs, datums", "NR_PAVADZ", "", 50,
         Qt::AlignLeft},
    };
    QRBand3->height = 20;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("lbNrPK"), 0, 1, 10, 18, QStringLiteral("Nr. P.K"))->font = trekns;
    // The row position counts from zero, hence the + 1. It belongs to the whole row set, so the
    // numbers run on from one partner to the next.
    QRBand2
        ->addExpression(QStringLiteral("RindasNr"), 0, 0.5, 10, 4,
                        [this]() -> QVariant { return m_rindas.position() + 1; })
        ->font = teksts;
    // A group ends where KLISN changes between two rows and nothing in this form sorts, so
    // PVNAtskaitesRindas has to deliver the documents of one partner next to each other.
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("KLISN")}, 0, 6);
    rep::Band* beigas = grupa->footer();
    beigas->name = QStringLiteral("KlientaBeigas");
    beigas->frame.top = true;
    beigas->addLabel(QStringLiteral("lbKlKopa"), 11, 1, 60, 4, QStringLiteral("Kopā klientam :"))->font =
        trekns;
    QRBand4->height = 30;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 11, 1, 60, 4, QStringLiteral("Kopā atskaitē :"))->font =
        trekns;
    double x = 11;
    // Heading and field share the same x, and the width less 1 leaves a gap to the neighbour.
    // Headings go through fromUtf8 because they hold Latvian letters; names, fields and masks are
    // plain ASCII, for which fromLatin1 is enough.
    for (const Kolonna& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QStringLiteral("lb") + QString::fromLatin1(k.vards), x, 1,
                                            k.platums - 1, 18, QString::fromUtf8(k.virsraksts));
        v->font = trekns;
        v->stretch = true;
        rep::Element* e = QRBand2->addField(QString::fromLatin1(k.vards), x, 0.5, k.platums - 1, 4,
                                            QString::fromLatin1(k.lauks), QString::fromLatin1(k.maska));
        e->font = teksts;
        e->align = k.lidzinajums | Qt::AlignTop;
        const QString lauks = QString::fromLatin1(k.lauks);
        // The two amount columns get two sums over the same field: one tied to the partner group
        // for its footer, one without a group for the whole report. Lines of 100 and 50 for one
        // partner and 30 for another give footers of 150 and 30 and a final total of 180.
        if (lauks == QLatin1String("ShBezPVN") || lauks == QLatin1String("ShPVN")) {
            const QString vards =
                lauks == QLatin1String("ShBezPVN") ? QStringLiteral("ShKlBezPVN") : QStringLiteral("ShKlPVN");
            rep::Sum* kl = QuickRep1.addSum(vards, lauks, grupa);
            beigas->addSum(vards, x, 1, k.platums - 1, 4, kl, QStringLiteral("#0.00"))->align =
                Qt::AlignRight | Qt::AlignTop;
            rep::Sum* visi = QuickRep1.addSum(QStringLiteral("Kopa") + lauks, lauks);
            rep::Element* s = QRBand4->addSum(QStringLiteral("Kopa") + lauks, x, 1, k.platums - 1, 4, visi,
                                              lauks == QLatin1String("ShBezPVN") ? QStringLiteral("#0.000")
                                                                                 : QStringLiteral("#0.00"));
            s->align = Qt::AlignRight | Qt::AlignTop;
            s->font = trekns;
        }
        // Moves on for summed and plain columns alike, which keeps each total under its own
        // column.
        x += k.platums;
    }
    const std::pair<const char*, double> paraksti[] = {{"Uzņēmuma vadītājs", 8}, {"Grāmatvedis", 18}};
    int i = 0;
    for (const auto& [kas, y] : paraksti) {
        // Counting from 1 gives the names lbParaksts1 and lbParaksts2. Each explanation stands 4
        // below its signature line, at 12 and 22, within the band's height of 30.
        ++i;
        QRBand4
            ->addLabel(QStringLiteral("lbParaksts%1").arg(i), 11, y, 120, 4,
                       QString::fromUtf8(kas) + QStringLiteral(" _____________________________"))
            ->font = teksts;
        QRBand4
            ->addLabel(QStringLiteral("lbAtsifrejums%1").arg(i), 50, y + 4, 80, 4,
                       QStringLiteral("(paraksts un tā atšifrējums)"))
            ->font = rep::defaultFont(7);
    }
}

// Returns false for a name it does not handle, which tells the caller that the option was not
// taken here. A value that is no number becomes 0 through toInt.
bool TPrPVNAtskaite::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = v.toInt();
        return true;
    }
    if (n == QLatin1String("AtskaitesForma")) {
        AtskaitesForma = v.toInt();
        return true;
    }
    return false;
}

void TPrPVNAtskaite::Sagatavot() {
    PVNAtskaitesPieprasijums p;
    p.pamats = AtskaitesForma;
    p.no = DatumsNo;
    p.lidz = DatumsLidz;
    p.apstiprinasana = Apstiprinasana;
    p.nodalas = NodaluWhere;
    p.klienti = KlientuWhere;
    p.klientuGrupas = KlGrupuWhere;
    db::Transaction& t = Lasisana();
    // Ends a transaction that is still open, so that the reads below do not continue in it. They
    // share t and are closed by one commit before the page is filled.
    if (t.active()) t.commit();
    m_dati = PVNAtskaitesRindas(Savienojums(), t, p);
    // Both values come from the N_ISI row with the lowest ISN; when the table has no row, the
    // default QString() leaves the caption empty.
    const QString nodNr = db::scalar<QString>(
        Savienojums(), QStringLiteral("SELECT FIRST 1 ISINOD_NR FROM N_ISI ORDER BY ISN"), {}, QString(), &t);
    const QString firma = db::scalar<QString>(
        Savienojums(), QStringLiteral("SELECT FIRST 1 ISIORGNOS FROM N_ISI ORDER BY ISN"), {}, QString(), &t);
    t.commit();

    // Clearing first keeps the rows of an earlier run out of this one.
    m_rindas.clear();
    for (const PVNAtskaitesRinda& r : m_dati)
        m_rindas.append({r.klients, r.nosaukums, r.numurs, r.datums, r.pvnKods, r.bezPvn, r.pvn, r.isn,
                         r.kopsumma, r.shBezPvn, r.shPvn});
    // Year and month are taken from DatumsNo alone, so a period from January to March shows month
    // "01", padded to two digits.
    QuickRep1.element(QStringLiteral("QRLabel14"))->caption = QString::number(DatumsNo.year());
    QuickRep1.element(QStringLiteral("QRLabel4"))->caption =
        QStringLiteral("%1").arg(DatumsNo.month(), 2, 10, QLatin1Char('0'));
    QuickRep1.element(QStringLiteral("QRLabel16"))->caption = firma;
    QuickRep1.element(QStringLiteral("QRLabel19"))->caption = nodNr;
}
