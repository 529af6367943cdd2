/*
 * Describes the columns of the appendix for purchases from EU states and fills them at each run.
 * Sagatavot reads rows and firm in one transaction, refills m_rindas for the page and hands m_dati
 * to the file writer, so both show the same read.
 */
#include "reports/declarations/PrPVN_2_1000Form.h"

// Nine columns share the width of 277, so a change to one width has to be balanced in another.
TPrPVN_2_1000::TPrPVN_2_1000(db::Connection& db)
    : TPVNPielikums(
          db, QStringLiteral("PrPVN_2_1000"),
          QStringLiteral("2. Priekšnodoklis par precēm un pakalpojumiem, kas  saņemti no Eiropas Savienības "
                         "dalībvalstīm"),
          {{"Darījuma partnera nosaukums", "KLIENTS", "", 62, Qt::AlignLeft},
           {"Darījuma partnera PVN reģistrācijas numurs", "PVNKODS", "", 32, Qt::AlignLeft},
           {"K", "DarijumaVeids", "", 12, Qt::AlignHCenter},
           {"Vērtība, no kuras aprēķināts PVN (EUR)", "BEZPVNSUMMA", "#0.00", 30, Qt::AlignRight, true},
           {"PVN (EUR)", "PvnSumma", "#0.00", 26, Qt::AlignRight, true},
           {"summa", "SummaValuta", "0.00", 26, Qt::AlignRight},
           {"Valūtas kods", "Valuta", "", 20, Qt::AlignHCenter},
           {"numurs", "ShNumurs", "", 40, Qt::AlignLeft},
           {"datums", "DAT_PAVADZ", "dd.MM.yyyy", 29, Qt::AlignHCenter}},
          {{6, QStringLiteral("Vērtība valūtā")},
           {8, QStringLiteral("No darījuma partnera saņemtais rēķins")}}) {}

void TPrPVN_2_1000::Sagatavot() {
    const PVN1Pieprasijums p = Pieprasijums();
    db::Transaction& t = Lasisana();
    if (t.active()) t.commit();
    m_dati = PVN2Rindas(Savienojums(), t, p);
    const EdsFirma firma = LasitEdsFirmu(Savienojums(), t);
    t.commit();

    m_rindas.clear();
    // The values stand in the constructor's column order. The currency amount is the one optional
    // value here: unset, it becomes an empty QVariant instead of 0.
    for (const PVN2Rinda& r : m_dati)
        m_rindas.append({r.klients, r.pvnKods, r.DarijumaVeids(), r.bezPvn, r.pvn,
                         r.summaValuta ? QVariant(*r.summaValuta) : QVariant(), r.valuta, r.Numurs(),
                         r.datums});
    Galva(firma);
    // The writer gets both ends of the period, DatumsNo and DatumsLidz.
    RakstitFailu(QStringLiteral("EDS_PVN_2_1000.DUF"),
                 [&](const QString& cels) { RakstitPVN2Xml(cels, firma, DatumsNo, DatumsLidz, m_dati); });
}
