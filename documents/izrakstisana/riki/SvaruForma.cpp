/*
 * Supplies the weighing code with its questions as three functions, so that it needs no knowledge
 * of windows. SvaruLogi packs them: two show a kept modal window and return the index of the
 * chosen radio button, the third shows a message. The answer is read after the window closes,
 * however it was closed, so there is no cancel result.
 */
#include "documents/izrakstisana/riki/SvaruForma.h"
#include "common/logi/Izskats.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TKurSvert* svKurSvert = nullptr;
TKuraMasina* svKuraMasina = nullptr;

void svAizvert(ui::Form* f, QVBoxLayout* v) {
    auto* b = new QPushButton(QStringLiteral("Aizvērt"), f);
    b->setObjectName(QStringLiteral("btClose"));
    v->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, f, [f] { f->accept(); });
}

} // namespace

TKurSvert::TKurSvert(QWidget* owner) : ui::Form(owner, QStringLiteral("KurSvert")) {
    setWindowTitle(QStringLiteral("Kuros svaros svērt ?"));
    auto* v = new QVBoxLayout(this);
    rdKurSvert =
        new ui::RadioGroup(this, QStringLiteral("rdKurSvert"), QStringLiteral("Kuros svaros svērt ?"),
                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1 ar piekabi"),
                            QStringLiteral("2 ar piekabi"), QStringLiteral("Nesvērt vispār")});
    // Set only when the window is made, which is why a later choice survives. The index is the
    // position in the list above: 0 is scales 1, 3 is scales 2 with a trailer, 4 is no weighing.
    rdKurSvert->setItemIndex(0);
    v->addWidget(rdKurSvert);
    svAizvert(this, v);
    UzstaditFontu(this);
}

TKuraMasina::TKuraMasina(QWidget* owner) : ui::Form(owner, QStringLiteral("KuraMasina")) {
    setWindowTitle(QStringLiteral("Kura mašīna brauc ārā ?"));
    auto* v = new QVBoxLayout(this);
    rdKuraMasina =
        new ui::RadioGroup(this, QStringLiteral("rdKuraMasina"), QStringLiteral("Kura mašīna brauc ārā ?"));
    v->addWidget(rdKuraMasina);
    svAizvert(this, v);
    UzstaditFontu(this);
}

SvaruSaites SvaruLogi(QWidget* owner) {
    SvaruSaites s;
    // The owner pointer is captured as it is, so the widget must outlive the returned functions.
    s.kurSvert = [owner] {
        TKurSvert* f = ui::getOrCreate(svKurSvert, owner);
        f->showModal(owner);
        return f->rdKurSvert->itemIndex();
    };
    // Buttons are rebuilt in the order of `taras`, so the returned index points straight into that
    // vector. Three tares preselect index 2; an empty vector asks for index -1, no selection.
    s.kuraMasina = [owner](const std::vector<double>& taras) {
        TKuraMasina* f = ui::getOrCreate(svKuraMasina, owner);
        QStringList t;
        for (const double x : taras)
            t << QLocale().toString(x, 'g', 15);
        f->rdKuraMasina->setItems(t);
        // the last recorded tare is offered first
        f->rdKuraMasina->setItemIndex(int(taras.size()) - 1);
        f->showModal(owner);
        return f->rdKuraMasina->itemIndex();
    };
    s.zinojums = [](const QString& t) { ui::msg().show(t); };
    return s;
}
