#include "reports/declarations/PrPVN_1_1000Form.h"

#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"

namespace {
const double Pvn1Platums = 277;
const QStringList Pvn1Lauki = {QStringLiteral("KLIENTS"),       QStringLiteral("PVNKODS"),
                               QStringLiteral("DarijumaVeids"), QStringLiteral("BEZPVNSUMMA"),
                               QStringLiteral("PVNSUMMA"),      QStringLiteral("DokumentaVeids"),
                               QStringLiteral("ShNumurs"),      QStringLiteral("ShPavadzDat")};
} // namespace

TPrPVN_1_1000::TPrPVN_1_1000(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPVN_1_1000"), QStringLiteral("PIELIKUMS PIE PVN ATSKAITES")) {
    QuickRep1.rows = &m_rindas;
    m_rindas.setFields(Pvn1Lauki);
    QuickRep1.page.landscape = true;
    QuickRep1.title = QStringLiteral("NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)");
    BezHronometra = true;
    LapasPlatums(QuickRep1, Pvn1Platums);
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
    label("lbPVN1", Pvn1Platums - 110, 0, 110, QStringLiteral("PVN 1"), trekns)->align = Qt::AlignRight;
    label("lbNoteikumi", Pvn1Platums - 110, 4, 110,
          QStringLiteral("Saskaņā ar MK 2009. gada 22. decembra noteikumiem Nr. 1640"), teksts)
        ->align = Qt::AlignRight;
    label("lbVirsraksts", 0, 9, Pvn1Platums,
          QStringLiteral("Pārskats par priekšnodokļa summām, kas iekļautas PVN deklarācijā"), liels)
        ->align = Qt::AlignHCenter;
    label("lbRegNr", 0, 15, 80, QStringLiteral("1. Apliekamās personas PVN reģistrācijas numurs"), teksts);
    label("QRLabel19", 81, 15, 60, QString(), trekns);
    label("lbPeriods", 150, 15, 20, QStringLiteral("2. periods"), teksts);
    label("QRLabel14", 171, 15, 15, QString(), trekns);
    label("lbMenesis", 187, 15, 18, QStringLiteral("mēnesis"), teksts);
    label("QRLabel4", 206, 15, 10, QString(), trekns);
    label("lbDala", 0, 22, Pvn1Platums,
          QStringLiteral("1. Priekšnodoklis par iekšzemē iegādātām precēm un saņemtajiem pakalpojumiem"),
          trekns)
        ->align = Qt::AlignHCenter;

    struct Kolonna {
        const char *virsraksts, *lauks, *maska;
        double platums;
        Qt::Alignment lidzinajums;
    };
    const Kolonna kolonnas[] = {
        {"Darījuma partnera nosaukums", "KLIENTS", "", 70, Qt::AlignLeft},
        {"Darījuma partnera PVN reģistrācijas numurs", "PVNKODS", "", 35, Qt::AlignLeft},
        {"Darījuma veids", "DarijumaVeids", "", 20, Qt::AlignHCenter},
        {"Preču vai pakalpojumu vērtība bez PVN (EUR)", "BEZPVNSUMMA", "#0.00", 32, Qt::AlignRight},
        {"PVN (EUR)", "PVNSUMMA", "#0.00", 30, Qt::AlignRight},
        {"dokumenta veids", "DokumentaVeids", "", 20, Qt::AlignHCenter},
        {"numurs", "ShNumurs", "", 40, Qt::AlignLeft},
        {"datums", "ShPavadzDat", "dd.MM.yyyy", 30, Qt::AlignHCenter},
    };
    QRBand3->height = 24;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("lbDokuments"), 197, 1, 90, 4, QStringLiteral("Attaisnojuma dokuments"))
        ->font = trekns;
    QRBand4->height = 22;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("lbKopa"), 0, 1, 60, 4, QStringLiteral("Kopā atskaitē :"))->font =
        trekns;
    double x = 0;
    int nr = 0;
    for (const Kolonna& k : kolonnas) {
        ++nr;
        const QString lauks = QString::fromLatin1(k.lauks);
        const bool dokumenta = nr >= 6;
        rep::Element* v = QRBand3->addLabel(QStringLiteral("lb") + lauks, x, dokumenta ? 6 : 1, k.platums - 1,
                                            dokumenta ? 12 : 17, QString::fromUtf8(k.virsraksts));
        v->font = trekns;
        v->stretch = true;
        QRBand3->addLabel(QStringLiteral("lbNr%1").arg(nr), x, 19, k.platums - 1, 4, QString::number(nr))
            ->align = Qt::AlignHCenter;
        rep::Element* e =
            QRBand2->addField(lauks, x, 0.5, k.platums - 1, 4, lauks, QString::fromLatin1(k.maska));
        e->font = teksts;
        e->align = k.lidzinajums | Qt::AlignTop;
        if (lauks == QLatin1String("BEZPVNSUMMA") || lauks == QLatin1String("PVNSUMMA")) {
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

bool TPrPVN_1_1000::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana")) {
        Apstiprinasana = v.toInt();
        return true;
    }
    return false;
}

void TPrPVN_1_1000::Sagatavot() {
    PVN1Pieprasijums p;
    p.no = DatumsNo;
    p.lidz = DatumsLidz;
    p.apstiprinasana = Apstiprinasana;
    p.nodalas = NodaluWhere;
    p.klienti = KlientuWhere;
    p.klientuGrupas = KlGrupuWhere;
    db::Transaction& t = Lasisana();
    if (t.active()) t.commit();
    m_dati = PVN1Rindas(Savienojums(), t, p);
    const EdsFirma firma = LasitEdsFirmu(Savienojums(), t);
    t.commit();

    m_rindas.clear();
    for (const PVN1Rinda& r : m_dati)
        m_rindas.append({r.klients, r.pvnKods, r.DarijumaVeids(), r.bezPvn ? QVariant(*r.bezPvn) : QVariant(),
                         r.pvn ? QVariant(*r.pvn) : QVariant(), r.DokumentaVeids(), r.Numurs(),
                         r.datums.isValid() ? QVariant(r.datums) : QVariant()});
    QuickRep1.element(QStringLiteral("QRLabel14"))->caption = QString::number(DatumsNo.year());
    QuickRep1.element(QStringLiteral("QRLabel4"))->caption =
        QStringLiteral("%1").arg(DatumsNo.month(), 2, 10, QLatin1Char('0'));
    QuickRep1.element(QStringLiteral("QRLabel19"))->caption = firma.nodoklaNr;

    const QString cels = DokumentuIzvade::PilnsCels(QStringLiteral("EDS_PVN_1_1000.XML"));
    XmlFails.clear();
    try {
        RakstitPVN1Xml(cels, firma, DatumsNo, m_dati);
        XmlFails = cels;
    } catch (const core::Error& e) {
        Zinot(TranslateLine(FormasVards(), QStringLiteral("XmlKluda"),
                            QStringLiteral("Nevar ierakstīt failu %1"), {cels}) +
                  QLatin1Char('\n') + e.message(),
              ui::Icon::Warning);
    }
}
