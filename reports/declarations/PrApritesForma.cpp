/*
 * Builds the sheet that the wholesale circulation forms share and gives them helpers for filling
 * it. The constructor fixes the page. The selection setters then gather conditions and options
 * into Pieprasijums under the names they arrive with. A derived form lays out its columns with
 * IzvietotKolonnas, and on preparing calls Periods to put the dates into the request and
 * Komersants to fill the head. Periods has to run before the request is used, since the dates are
 * not copied anywhere else here.
 */
#include "reports/declarations/PrApritesForma.h"

#include "common/data/Valodas.h"

TPrApritesForma::TPrApritesForma(db::Connection& db, const QString& name, const QString& caption,
                                 const QStringList& lauki, double platums)
    : TPrAtskaite(db, name, caption) {
    // The report keeps the address of m_rindas, so rows a derived form appends later are the ones
    // printed.
    QuickRep1.rows = &m_rindas;
    m_rindas.setFields(lauki);
    QuickRep1.page.landscape = true;
    BezHronometra = true;
    LapasPlatums(QuickRep1, platums);
    VeidotAtlasesJoslu({QStringLiteral("-")});
    for (const char* e : {"shISIORGNOS", "QRSysData1", "QRSysData3"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = false;
    QRBand5->height = 5;
    QuickRep1.element(QStringLiteral("QRSysData2"))->caption = QStringLiteral("Lapa : ");
}

rep::Element* TPrApritesForma::Uzraksts(const char* vards, double x, double y, double w,
                                        const QString& teksts, const QFont& fonts) {
    rep::Element* e = QRBand1->addLabel(QString::fromLatin1(vards), x, y, w, 5, teksts);
    e->font = fonts;
    return e;
}

void TPrApritesForma::UzstaditNosacijumu(const QString& l, const db::Condition& c) {
    // The names do not follow the members one to one: KlientuWhere lands in precuPiegadataji,
    // while the buyers come as PircejiWhere.
    const std::pair<const char*, db::Condition*> vardi[] = {
        {"NodalasWhere", &Pieprasijums.nodalas},          {"NodalaNoWhere", &Pieprasijums.nodalasNo},
        {"NodalaUzWhere", &Pieprasijums.nodalasUz},       {"PrecuGrupasWhere", &Pieprasijums.precuGrupas},
        {"Papild1Where", &Pieprasijums.papild1},          {"Papild2Where", &Pieprasijums.papild2},
        {"Papild3Where", &Pieprasijums.papild3},          {"ZovadeWhere", &Pieprasijums.preces},
        {"KlientuWhere", &Pieprasijums.precuPiegadataji}, {"PiegadatajiWhere", &Pieprasijums.piegadataji},
        {"PircejiWhere", &Pieprasijums.pirceji}};
    for (const auto& [n, m] : vardi)
        if (l == QLatin1String(n)) {
            *m = c;
            return;
        }
    // the goods by key: the same goods as ZovadeWhere, which the forms read
    if (l == QLatin1String("ZovadeIsnWhere")) return;
    TPrAtskaite::UzstaditNosacijumu(l, c);
}

void TPrApritesForma::UzstaditAtlasesTekstu(const QString&, const QString&) {
    // the statutory forms print no selection captions
}

bool TPrApritesForma::Opcija(const QString& n, const QVariant& v) {
    // Both names write the same member, so if both arrive the later one holds.
    if (n == QLatin1String("ApstiprinasanasVeids") || n == QLatin1String("Apstiprinasana")) {
        Pieprasijums.apstiprinasana = v.toInt();
        return true;
    }
    // what the hub hands every turnover form: no part of these
    for (const char* cits : {"Tikai0Apgrozijums", "Ar0Nedrukat", "ArtikulaNr", "DaudzumsAr5Zimem"})
        if (n == QLatin1String(cits)) return true;
    return false;
}

void TPrApritesForma::IzvietotKolonnas(std::initializer_list<ApritesKolonna> kolonnas, int kopaNo,
                                       const QStringList& stiepjami, bool bezVirsAugstak) {
    const QFont virsraksti = rep::defaultFont(7, true);
    double x = 0;
    int i = 0;
    for (const ApritesKolonna& k : kolonnas) {
        // Columns count from 1, and one without a field still counts. With kopaNo 3 and a
        // fieldless column 4, totals stand under columns 3 and 5.
        ++i;
        if (*k.virs)
            QRBand3
                ->addLabel(QStringLiteral("lbVirs%1").arg(i), x, 1, k.platums - 0.5, 4,
                           QString::fromUtf8(k.virs))
                ->font = virsraksti;
        if (*k.virsraksts) {
            // Both heading shapes end at 19 mm: 1 + 18 for the tall one, 5 + 14 for one that
            // leaves room for a group line.
            const bool augstak = bezVirsAugstak && !*k.virs;
            rep::Element* v = QRBand3->addLabel(QStringLiteral("lbKol%1").arg(i), x, augstak ? 1 : 5,
                                                k.platums - 0.5, augstak ? 18 : 14,
                                                QString::fromUtf8(k.virsraksts));
            v->font = virsraksti;
            v->stretch = true;
        }
        const QString lauks = QString::fromLatin1(k.lauks);
        if (!lauks.isEmpty()) {
            rep::Element* e = QRBand2->addField(lauks, x, 0.5, k.platums - 0.5, 4, lauks);
            e->font = rep::defaultFont(6);
            e->align = k.lidz | Qt::AlignTop;
            if (stiepjami.contains(lauks)) e->stretch = true;
            if (i >= kopaNo) {
                // The total is created blank and is reached later as "Kopa" plus the field's name,
                // so renaming a field renames its total too.
                rep::Element* s =
                    QRBand4->addLabel(QStringLiteral("Kopa") + lauks, x, 1, k.platums - 0.5, 4, QString());
                s->font = rep::defaultFont(6, true);
                s->align = Qt::AlignRight | Qt::AlignTop;
            }
        }
        x += k.platums;
    }
}

// The heading is joined to the first date without a separator, so `virsraksts` must bring its own
// trailing space. The caption goes to QRLabelVirsraksts, which must exist by then.
QString TPrApritesForma::Periods(const QString& virsraksts) {
    Pieprasijums.no = DatumsNo;
    Pieprasijums.lidz = DatumsLidz;
    const QString teksts = virsraksts + DatumsNo.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
                           DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    QuickRep1.element(QStringLiteral("QRLabelVirsraksts"))->caption = teksts;
    return teksts;
}

void TPrApritesForma::Komersants(const ApritesFirma& firma, const QString& licence) {
    QuickRep1.element(QStringLiteral("shISIORGNOS2"))->caption =
        firma.nosaukums + QStringLiteral(" NMK:") + firma.nodoklaNr;
    QuickRep1.element(QStringLiteral("shISIORGADR"))->caption = firma.adrese;
    QuickRep1.element(QStringLiteral("shLicence"))->caption = licence;
}

// RakstitXml comes here when writing throws core::Error. The path fills %1 and the error's own
// text goes on the line below.
void TPrApritesForma::FailaKluda(const QString& cels, const QString& kluda) {
    Zinot(TranslateLine(FormasVards(), QStringLiteral("XmlKluda"), QStringLiteral("Nevar ierakstīt failu %1"),
                        {cels}) +
              QLatin1Char('\n') + kluda,
          ui::Icon::Warning);
}
