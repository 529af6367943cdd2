#include "common/output/DrukasForma.h"

#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/TulkotLogu.h"

#include <QScopeGuard>

TDrukasForma::TDrukasForma(QWidget* owner, const QString& name, const QString& caption)
    : ui::Form(owner, name) {
    setWindowTitle(caption);
    QuickRep1.title = caption;
    QuickRep1.page = rep::PageSetup::a4();
    QuickRep1.rows = &m_rows;
    QuickRep1.beforePrint = [this] {
        // written first, so it stays also when the run fails; its commit waits for the disk beside
        // the form's reads, and the run is over only once the row is in
        std::future<void> zurnals =
            InsertOperacijaFona(QStringLiteral("ATSKAITE"), objectName() + QLatin1Char(' ') + windowTitle());
        const auto gaidit = qScopeGuard([&zurnals] {
            if (zurnals.valid()) zurnals.wait();
        });
        QuickRep1BeforePrint();
    };
    // The engine raises it only at the end of a run to the printer.
    QuickRep1.afterPrint = [this] {
        if (BloketPecDrukas) BloketPecDrukas();
    };
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this, false);
}

TDrukasForma::~TDrukasForma() = default;

void TDrukasForma::AtvertRindas(const QString& param, int key) {
    ReportSQL.close();
    ReportSQL.setConnection(GalvenaisSavienojums(), &MainFormDati->ZOVADE_DB_TRAN());
    ReportSQL.setParam(param, key);
    ReportSQL.open();
}
