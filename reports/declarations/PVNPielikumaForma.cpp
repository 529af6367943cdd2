/*
 * Builds the sheet that the parts of a VAT appendix have in common and gives them the steps they
 * need at run time. The constructor turns a part's column list into field names, headings, column
 * numbers, data fields and totals, and ties the report to m_rindas, which the part fills later.
 * Opcija takes in the approval choice, Pieprasijums packs it with the period and selection for
 * reading, and Galva fills the head labels that the constructor leaves empty. The remaining
 * methods tell the user how writing the file ended.
 */
#include "reports/declarations/PVNPielikumaForma.h"

#include "common/data/Valodas.h"

#include <QDir>

namespace {
const double PielikumaPlatums = 277;
} // namespace

TPVNPielikums::TPVNPielikums(db::Connection& db, const QString& name, const QString& dala,
                             const std::vector<Kolonna>& kolonnas,
                             const std::vector<std::pair<int, QString>>& grupas)
    : TPrAtskaite(db, name, QStringLiteral("PIELIKUMS PIE PVN ATSKAITES")) {
    QuickRep1.rows = &m_rindas;
    QStringList lauki;
    // Columns of zero width are named here as well, so a row needs a value for each entry of
    // `kolonnas`, in that order, even where nothing is drawn.
    for (const Kolonna& k : kolonnas)
        lauki << QString::fromLatin1(k.lauks);
    m_rindas.setFields(lauki);
    QuickRep1.page.landscape = true;
    // the hub sets no title: the preview keeps the form's own
    QuickRep1.title = QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)");
    BezHronometra = true;
    LapasPlatums(QuickRep1, PielikumaPlatums);
    VeidotAtlasesJoslu({QStringLiteral("-")});
    QuickRep1.element(QStringLiteral("shISIORGNOS"))->enabled = false;
    QuickRep1.element(QStringLiteral("QRSysData3"))->enabled = false;
    QRBand5->height = 9;

    const QFont teksts = rep::defaultFont(8), trekns = rep::defaultFont(8, true),
                liels = rep::defaultFont(10, true);
    rep::Band* t = QRBand1;
    t->height = 32;
    const auto label = [&](const char* vards, double x, double y, double w, const QString& s,
                           const QFont& f) {
        rep::Element* e = t->addLabel(QString::fromLatin1(vards), x, y, w, 5, s);
        e->font = f;
        return e;
    };
    label("lbPVN1", PielikumaPlatums - 110, 0, 110, QStringLiteral("PVN 1"), trekns)->align = Qt::AlignRight;
    label("lbNoteikumi", PielikumaPlatums - 110, 4, 110,
          QStringLiteral("Saskaņā ar MK 2009. gada 22. decembra noteikumiem Nr. 1640"), teksts)
        ->align = Qt::AlignRight;
    label("lbVirsraksts", 0, 9, PielikumaPlatums,
          QStringLiteral("Pārskats par priekšnodokļa summām, kas iekļautas PVN deklarācijā"), liels)
        ->align = Qt::AlignHCenter;
    label("lbRegNr", 0, 15, 80, QStringLiteral("1. Apliekamās personas PVN reģistrācijas numurs"), teksts);
    // Empty until Galva finds QRLabel19, QRLabel14 and QRLabel4 by name; a renamed label has to be
    // renamed there too.
    label("QRLabel19", 81, 15, 60, QString(), trekns);
    label("lbPeriods", 150, 15, 20, QStringLiteral("2. periods"), teksts);
    label("QRLabel14", 171, 15, 15, QString(), trekns);
    label("lbMenesis", 187, 15, 18, QStringLiteral("mēnesis"), teksts);
    label("QRLabel4", 206, 15, 10, QString(), trekns);
    label("lbDala", 0, 22, PielikumaPlatums, dala, trekns)->align = Qt::AlignHCenter;

    QRBand3->height = 24;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->height = 22;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 0, 1, 60, 4, QStringLiteral("Kopā atskaitē :"))->font =
        trekns;
    double x = 0;
    int nr = 0;
    for (const Kolonna& k : kolonnas) {
        if (k.platums <= 0) continue; // a field the rows carry for the file only
        // Only drawn columns are numbered, and the starts in `grupas` count the same way: if the
        // second entry is hidden, the third is number 2.
        ++nr;
        bool zemGrupas = false;
        // A group has no end of its own, so once the first has begun, later columns stay under
        // one. Their headings start at 6 and are 12 high instead of 1 and 17; both kinds end at
        // 18, above the number line at 19.
        for (const auto& [sakums, virsraksts] : grupas)
            if (nr >= sakums) zemGrupas = true;
        for (const auto& [sakums, virsraksts] : grupas)
            if (nr == sakums) {
                // The caption spans its columns up to the next group's start or the last column.
                // With widths 20, 20, 30, 30, 25 and groups at 3 and 5, the first covers 30 + 30 =
                // 60 and is drawn 59 wide from x = 40.
                double w = 0;
                int i = 0;
                for (const Kolonna& c : kolonnas)
                    if (c.platums > 0 && ++i >= sakums) {
                        // up to the next group's first column
                        bool cita = false;
                        for (const auto& [s2, v2] : grupas)
                            if (s2 > sakums && i >= s2) cita = true;
                        if (!cita) w += c.platums;
                    }
                QRBand3->addLabel(QStringLiteral("lbGrupa%1").arg(nr), x, 1, w - 1, 4, virsraksts)->font =
                    trekns;
            }
        const QString lauks = QString::fromLatin1(k.lauks);
        rep::Element* v = QRBand3->addLabel(QStringLiteral("lb") + lauks, x, zemGrupas ? 6 : 1, k.platums - 1,
                                            zemGrupas ? 12 : 17, QString::fromUtf8(k.virsraksts));
        v->font = trekns;
        v->stretch = true;
        QRBand3->addLabel(QStringLiteral("lbNr%1").arg(nr), x, 19, k.platums - 1, 4, QString::number(nr))
            ->align = Qt::AlignHCenter;
        rep::Element* e =
            QRBand2->addField(lauks, x, 0.5, k.platums - 1, 4, lauks, QString::fromLatin1(k.maska));
        e->font = teksts;
        e->align = k.lidzinajums | Qt::AlignTop;
        if (k.summet) {
            // The sum kept by the report and the element printing it share one name. The total has
            // two decimals whatever mask the column uses.
            rep::Sum* s = QuickRep1.addSum(QStringLiteral("Kopa") + lauks, lauks);
            rep::Element* ks = QRBand4->addSum(QStringLiteral("Kopa") + lauks, x, 1, k.platums - 1, 4, s,
                                               QStringLiteral("#0.00"));
            ks->align = Qt::AlignRight | Qt::AlignTop;
            ks->font = trekns;
        }
        x += k.platums;
    }
    QRBand4
        ->addLabel(QStringLiteral("lbAtbildiga"), 0, 10, 140, 4,
                   QStringLiteral("Atbildīgā persona  _____________________________"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("lbAtsifrejums"), 40, 14, 80, 4,
                   QStringLiteral("(paraksts un tā atšifrējums)"))
        ->font = rep::defaultFont(7);
}

// False tells the caller that the option was not taken; the base class is not asked.
bool TPVNPielikums::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = v.toInt();
        return true;
    }
    return false;
}

// The head goes by the start of the period alone: a start in March gives "03", wherever DatumsLidz
// lies.
void TPVNPielikums::Galva(const EdsFirma& firma) {
    QuickRep1.element(QStringLiteral("QRLabel14"))->caption = QString::number(DatumsNo.year());
    QuickRep1.element(QStringLiteral("QRLabel4"))->caption =
        QStringLiteral("%1").arg(DatumsNo.month(), 2, 10, QLatin1Char('0'));
    QuickRep1.element(QStringLiteral("QRLabel19"))->caption = firma.nodoklaNr;
}

PVN1Pieprasijums TPVNPielikums::Pieprasijums() const {
    PVN1Pieprasijums p;
    p.no = DatumsNo;
    p.lidz = DatumsLidz;
    p.apstiprinasana = Apstiprinasana;
    p.nodalas = NodaluWhere;
    p.klienti = KlientuWhere;
    p.klientuGrupas = KlGrupuWhere;
    return p;
}

void TPVNPielikums::FailsIerakstits(const QString& cels) {
    Zinot(TranslateLine(FormasVards(), QStringLiteral("XmlIerakstits"),
                        QStringLiteral("EDS fails ierakstīts: %1"), {QDir::toNativeSeparators(cels)}),
          ui::Icon::Info);
}

// The reason follows on a second line as it was passed in, untranslated.
void TPVNPielikums::FailaKluda(const QString& cels, const QString& kluda) {
    Zinot(TranslateLine(FormasVards(), QStringLiteral("XmlKluda"), QStringLiteral("Nevar ierakstīt failu %1"),
                        {cels}) +
              QLatin1Char('\n') + kluda,
          ui::Icon::Warning);
}
