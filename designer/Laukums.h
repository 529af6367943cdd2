#pragma once
#include "platform/report/Report.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QMimeData;
#include <functional>
#include <optional>
#include <vector>

namespace korvela {

// Where a move or a resize may put an element: inside its band, on the grid when there is one.
// `rokturis` says which edges follow the mouse: 0 the whole element, else a bit set of
// kKreisa, kAugsa, kLaba, kApaksa. `dx`, `dy` are the mouse's travel in mm.
enum Mala { kKreisa = 1, kAugsa = 2, kLaba = 4, kApaksa = 8 };
QRectF Parvietot(const QRectF& bija, int rokturis, double dx, double dy, const QSizeF& josla, double rezgis);
// A band's height dragged by `dy` mm: on the grid, never above its lowest element nor below the page.
double JoslasAugstums(const rep::Band& josla, double bija, double dy, double lidz, double rezgis);

// The data field a drag from the field list carries (the list's own drag format); empty: none.
QString VelkamaisLauks(const QMimeData* m);

} // namespace korvela

// The layout drawn band under band at its printed size. A click chooses an element (or, beside the
// elements, the band); the chosen one is dragged to move and sized by its eight handles, or moved
// by the arrow keys a grid step at a time (sized with Shift: its right and bottom edges).
class TJosluLaukums : public QWidget {
public:
    TJosluLaukums(std::function<rep::Report&()> izkartojums, QWidget* parent = nullptr);

    void izvelet(const QString& elements); // chosen elsewhere (the tree); empty: none
    const QString& izvelets() const { return m_izvelets; }
    void setRezgis(double mm) { m_rezgis = mm; } // 0: no grid
    double rezgis() const { return m_rezgis; }
    void parzimet(); // the layout changed: size and picture again

    static constexpr double kPikseliMm = 96.0 / 25.4; // screen millimetres
    static constexpr int kRoktura = 6;                // a handle's side in pixels
    // Where an element and a band's printable area lie on this widget, in pixels.
    QRectF elementaVieta(const QString& vards) const;
    QRectF joslasVieta(const QString& vards) const;
    QPointF rokturis(const QString& elements, int malas) const; // centre of that handle

    // Told when the clerk chose an element (band given, element empty: the band itself).
    std::function<void(const QString& josla, const QString& elements)> izvelejas;
    // Told once a move or a resize has ended and changed the element or the band (its name).
    std::function<void(const QString& vards)> mainits;
    // A data field dropped on a band: the bound field made for it (its name), which is then put
    // where it was dropped.
    std::function<QString(const QString& josla, const QString& lauks)> nomests;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    struct Josla {
        rep::Band* josla;
        QRectF vieta; // the band's area in pixels (under its name strip)
    };
    std::vector<Josla> joslas() const;
    QSizeF joslasIzmers(const QString& elements) const;      // mm of the band that holds it
    int rokturisPie(const QPointF& p) const;                 // the chosen element's handle under p, else -1
    std::optional<Josla> joslasMala(const QPointF& p) const; // the band whose bottom edge is under p
    std::optional<Josla> joslaPie(const QPointF& p) const;
    void kursors(const QPointF& p);

    std::function<rep::Report&()> m_izk;
    QString m_izvelets;
    double m_rezgis = 1;
    // a drag under way: an element, or a band's bottom edge
    QString m_velk;
    QString m_joslu;
    double m_augstums = 0;
    int m_malas = 0;
    QPointF m_sakums;
    QRectF m_bija; // mm
    bool m_kustas = false;
};
