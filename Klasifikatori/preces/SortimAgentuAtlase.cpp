/*
 * Fills a check list with the rows of N_AGENTS and turns its ticks into a list of keys when the
 * button is pressed. Menedzeri carries the choice both ways: Aizpildit reads it to tick the rows,
 * and the button's handler rewrites it before accepting. A caller therefore sets it before showing
 * the dialog and reads it afterwards.
 */
#include "Klasifikatori/preces/SortimAgentuAtlase.h"
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TSortimAgentuAtlase::TSortimAgentuAtlase(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SortimAgentuAtlase")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Sortimenta menedžeru atlase"));
    auto* v = new QVBoxLayout(this);
    lstAgenti = new QListWidget(this);
    lstAgenti->setObjectName(QStringLiteral("lstAgenti"));
    v->addWidget(lstAgenti);
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), this);
    b->setObjectName(QStringLiteral("btClose"));
    connect(b, &QPushButton::clicked, this, [this] {
        // Cleared first, so a list with nothing ticked gives an empty choice instead of keeping
        // the earlier keys.
        Menedzeri.clear();
        for (const qint64 k : AtzimetasAtslegas(lstAgenti))
            if (k > 0) Menedzeri.push_back(k);
        accept();
    });
    v->addWidget(b);
    TranslateForm(this);
}

void TSortimAgentuAtlase::Aizpildit() {
    lstAgenti->clear();
    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_AGENTS ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 k = q.field(0).asInt64();
        PievienotAtzimejamu(lstAgenti, q.field(1).asString(), k,
                            std::find(Menedzeri.begin(), Menedzeri.end(), k) != Menedzeri.end());
    }
}

void TSortimAgentuAtlase::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // Filled again on each show, which replaces ticks left over from a dismissed dialog with those
    // of Menedzeri.
    Aizpildit();
}
