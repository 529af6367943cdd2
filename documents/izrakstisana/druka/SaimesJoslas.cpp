/*
 * Builds recurring invoice bands and rows at fixed millimetre positions on a page 190 mm wide.
 * Elements get fixed or passed names, and those created without text or field stay empty until the
 * run finds them by name and sets the caption.
 */
#include "documents/izrakstisana/druka/SaimesJoslas.h"

#include "documents/izrakstisana/druka/IzrDrukasForma.h"

void LaukuRindas(rep::Band* b, std::initializer_list<LaukaRinda> rindas, double parakstaPlatums) {
    for (const LaukaRinda& r : rindas)
        ParakstsUnLauks(b, r.parakstaNos, QString::fromUtf8(r.paraksts), r.nos, r.x, r.y, parakstaPlatums,
                        r.platums, r.lauks);
}

// Both texts start empty; QRDBText4 is the name under which TRekinuSaime's run writes the date in
// words.
rep::Band* RekinaVirsraksts(rep::Report& r, double augstums) {
    rep::Band* t = r.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), augstums);
    rep::Element* virs = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 8, QString());
    virs->font = rep::defaultFont(14, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    rep::Element* d = t->addLabel(QStringLiteral("QRDBText4"), 0, 9, 190, 5, QString());
    d->align = Qt::AlignHCenter | Qt::AlignTop;
    d->font = rep::defaultFont(9);
    return t;
}

void KopsummasRinda(rep::Band* b, const char* parakstaNos, const QString& paraksts, const char* nos,
                    const char* lauks, double y) {
    const QFont b9 = rep::defaultFont(9, true);
    rep::Element* c = b->addLabel(QString::fromLatin1(parakstaNos), 80, y, 80, 4.5, paraksts);
    c->font = b9;
    c->align = Qt::AlignRight | Qt::AlignTop;
    // A null lauks picks the label, which the form must fill under the name nos. The value spans
    // 161 to 190 mm, leaving 1 mm after the caption.
    rep::Element* v = lauks
                          ? b->addField(QString::fromLatin1(nos), 161, y, 29, 4.5, QString::fromLatin1(lauks))
                          : b->addLabel(QString::fromLatin1(nos), 161, y, 29, 4.5, QString());
    v->font = b9;
    v->align = Qt::AlignRight | Qt::AlignTop;
}

void SummaVardiemRinda(rep::Band* b, const QString& paraksts, double y) {
    b->addLabel(QStringLiteral("lbVardiCap"), 0, y, 35, 4.5, paraksts)->font = rep::defaultFont(9);
    rep::Element* sv = b->addLabel(QStringLiteral("SumLatVal"), 36, y, 154, 4.5, QString());
    sv->font = rep::defaultFont(9, true);
    // Long amounts in words wrap and grow downwards instead of being cut at 190 mm.
    sv->stretch = true;
}
