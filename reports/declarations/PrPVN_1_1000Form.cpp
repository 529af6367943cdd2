/*
 * Describes the columns of the domestic input VAT appendix and, at each run, reads its rows,
 * prints them and writes them to a file. Sagatavot reads rows and firm in one transaction, and
 * both the page and the file are made from that single read.
 */
#include "reports/declarations/PrPVN_1_1000Form.h"

// The widths add up to 277, so widening one column means narrowing another.
TPrPVN_1_1000::TPrPVN_1_1000(db::Connection& db)
    : TPVNPielikums(
          db, QStringLiteral("PrPVN_1_1000"),
          QStringLiteral("1. Priekšnodoklis par iekšzemē iegādātām precēm un saņemtajiem pakalpojumiem"),
          {{"Darījuma partnera nosaukums", "KLIENTS", "", 70, Qt::AlignLeft},
           {"Darījuma partnera PVN reģistrācijas numurs", "PVNKODS", "", 35, Qt::AlignLeft},
           {"Darījuma veids", "DarijumaVeids", "", 20, Qt::AlignHCenter},
           {"Preču vai pakalpojumu vērtība bez PVN (EUR)", "BEZPVNSUMMA", "#0.00", 32, Qt::AlignRight, true},
           {"PVN (EUR)", "PVNSUMMA", "#0.00", 30, Qt::AlignRight, true},
           {"dokumenta veids", "DokumentaVeids", "", 20, Qt::AlignHCenter},
           {"numurs", "ShNumurs", "", 40, Qt::AlignLeft},
           {"datums", "ShPavadzDat", "dd.MM.yyyy", 30, Qt::AlignHCenter}},
          {{6, QStringLiteral("Attaisnojuma dokuments")}}) {}

void TPrPVN_1_1000::Sagatavot() {
    const PVN1Pieprasijums p = Pieprasijums();
    db::Transaction& t = Lasisana();
    if (t.active()) t.commit();
    m_dati = PVN1Rindas(Savienojums(), t, p);
    const EdsFirma firma = LasitEdsFirmu(Savienojums(), t);
    t.commit();

    m_rindas.clear();
    // The values follow the column order of the constructor. An amount or date that is not set
    // goes in as an empty QVariant, which keeps it apart from a real 0.00.
    for (const PVN1Rinda& r : m_dati)
        m_rindas.append({r.klients, r.pvnKods, r.DarijumaVeids(), r.bezPvn ? QVariant(*r.bezPvn) : QVariant(),
                         r.pvn ? QVariant(*r.pvn) : QVariant(), r.DokumentaVeids(), r.Numurs(),
                         r.datums.isValid() ? QVariant(r.datums) : QVariant()});
    Galva(firma);
    RakstitFailu(QStringLiteral("EDS_PVN_1_1000.XML"),
                 [&](const QString& cels) { RakstitPVN1Xml(cels, firma, DatumsNo, m_dati); });
}
