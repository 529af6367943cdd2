#include "common/output/DrukasForma.h"

#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Connection.h"

#include <QScopeGuard>

TDrukasForma::TDrukasForma(db::Connection& db, const QString& name, const QString& caption)
    : m_db(&db), m_vards(name), m_virsraksts(caption) {
    IestatitAtskaiti();
}

void TDrukasForma::IestatitAtskaiti() {
    const QString caption = m_virsraksts;
    QuickRep1.title = caption;
    QuickRep1.page = rep::PageSetup::a4();
    QuickRep1.rows = &m_rows;
    QuickRep1.beforePrint = [this] {
        // written first, so it stays also when the run fails; its commit waits for the disk beside
        // the form's reads, and the run is over only once the row is in
        std::future<void> zurnals =
            DrukasZurnals() ? DrukasZurnals()(QStringLiteral("ATSKAITE"), m_vards + QLatin1Char(' ') + FormasVirsraksts())
                            : std::future<void>();
        const auto gaidit = qScopeGuard([&zurnals] {
            if (zurnals.valid()) zurnals.wait();
        });
        QuickRep1BeforePrint();
    };
    // The engine raises it only at the end of a run to the printer.
    QuickRep1.afterPrint = [this] {
        if (BloketPecDrukas) BloketPecDrukas();
    };
    // the caption as a translated window title was: the first row only
    if (TulkosanaIeslegta() && TulkosanasValoda() != QLatin1String("LV")) {
        const QString vards = m_vards.left(50), lv = m_virsraksts.left(200);
        const auto rows = ValodasRindas(vards, QStringLiteral("Title"), lv, true);
        if (rows.empty())
            PievienotValodasRindu("TranslateForm", vards, QStringLiteral("Title"), lv, db::Value());
        else if (!ValodasTeksts(rows.front(), false).isEmpty())
            m_virsraksts = ValodasTeksts(rows.front(), false);
    }
}

TDrukasForma::~TDrukasForma() = default;

void TDrukasForma::AtvertRindas(const QString& param, int key) {
    ReportSQL.close();
    db::Connection& c = Savienojums();
    ReportSQL.setConnection(c, &c.shared());
    ReportSQL.setParam(param, key);
    ReportSQL.open();
}
