/*
 * Offers the grid's columns and the assortment departments in one check list and keeps the choice
 * as a single text. Aizpildit turns LaukuIzvele into ticks each time the dialog is shown, and done
 * builds the text anew from the ticks. The caller fills Kolonnas beforehand, since the column
 * entries come from there and the departments from the database.
 */
#include "Klasifikatori/preces/SortimAtverums.h"
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "platform/db/Query.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSortimAtverums::TSortimAtverums(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("SortimAtverums")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Sortimenta atvēruma definēšana"));
    auto* v = new QVBoxLayout(this);
    lstLauki = new QListWidget(this);
    lstLauki->setObjectName(QStringLiteral("lstLauki"));
    v->addWidget(lstLauki);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("\"Iesaldētās\" rindas"), this));
    edFreeze = new QLineEdit(this);
    edFreeze->setObjectName(QStringLiteral("edFreeze"));
    h->addWidget(edFreeze);
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), this);
    b->setObjectName(QStringLiteral("btClose"));
    connect(b, &QPushButton::clicked, this, [this] { accept(); });
    h->addWidget(b);
    v->addLayout(h);
    TranslateForm(this);
}

void TSortimAtverums::Aizpildit() {
    lstLauki->clear();
    // An empty LaukuIzvele ticks every column offered. The bars on both sides make the match
    // whole: with "|Cena 2|" chosen, the caption "Cena" stays unticked.
    for (const auto& [lauks, virsraksts] : Kolonnas) {
        if (lauks.startsWith(QLatin1String("Sortim")) || lauks.startsWith(QLatin1String("ISNODALA_")))
            continue;
        // a column carries key 0: only departments carry theirs
        PievienotAtzimejamu(lstLauki, virsraksts, 0,
                            LaukuIzvele.isEmpty() ||
                                LaukuIzvele.contains(QLatin1Char('|') + virsraksts + QLatin1Char('|')));
    }
    // Departments are ticked only when named, so an empty choice leaves them all off.
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE SORTIMENTS='T' ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next()) {
        const qint64 k = q.field(0).asInt64();
        PievienotAtzimejamu(lstLauki, q.field(1).asString(), k,
                            LaukuIzvele.contains(QStringLiteral("|ISNODALA_%1|").arg(k)));
    }
    edFreeze->setText(QString::number(IesaldetoSkaits));
}

void TSortimAtverums::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Aizpildit();
}

// The choice is gathered here and not in the button's handler, so it is taken whatever result r
// the dialog ends with.
void TSortimAtverums::done(int r) {
    QString izvele;
    for (int i = 0; i < lstLauki->count(); ++i) {
        const QListWidgetItem* v = lstLauki->item(i);
        if (v->checkState() != Qt::Checked) continue;
        const qint64 k = v->data(Qt::UserRole).toLongLong();
        // Key 0 marks a column, stored by its caption; another key is a department. Column "Cena"
        // and department 5 give "|Cena||ISNODALA_5|".
        izvele +=
            k ? QStringLiteral("|ISNODALA_%1|").arg(k) : QLatin1Char('|') + v->text() + QLatin1Char('|');
    }
    LaukuIzvele = izvele;
    bool ok = false;
    // An empty or non-numeric text leaves ok false and counts as 0 rows.
    const int n = edFreeze->text().trimmed().toInt(&ok);
    IesaldetoSkaits = ok ? n : 0;
    ui::Form::done(r);
}
