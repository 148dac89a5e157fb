#include "drawings/cad/cad_buffer.h"

namespace tarvelo {

void Init_Cad(Cad_Buffer& b) {
    // Table by table: the buffer is too large for a temporary on the stack.
    b.Cad_Line_Count = 0;
    b.Cad_Line_Layer.erase();
    b.Cad_Line_Pen.erase();
    b.Cad_Line_Style.erase();
    b.Cad_Line_X1.erase();
    b.Cad_Line_Y1.erase();
    b.Cad_Line_X2.erase();
    b.Cad_Line_Y2.erase();

    b.Cad_Arc_Count = 0;
    b.Cad_Arc_Layer.erase();
    b.Cad_Arc_Pen.erase();
    b.Cad_Arc_Style.erase();
    b.Cad_Arc_X.erase();
    b.Cad_Arc_Y.erase();
    b.Cad_Arc_R.erase();
    b.Cad_Arc_Start.erase();
    b.Cad_Arc_End.erase();

    b.Cad_Moji_Count = 0;
    b.Cad_Moji_Layer.erase();
    b.Cad_Moji_Pen.erase();
    b.Cad_Moji_Po.erase();
    b.Cad_Moji_X.erase();
    b.Cad_Moji_Y.erase();
    b.Cad_Moji_Si.erase();
    b.Cad_Moji_Sc.erase();
    b.Cad_Moji_Ra.erase();
    b.Cad_Moji_Te.erase();
    b.Cad_Moji_Pi.erase();
}

}  // namespace tarvelo
