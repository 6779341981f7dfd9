/*
 * Draws thirteen animated people, stops them mid-clip after 40 frames and saves the picture to be
 * judged by eye, as nothing is compared.
 */
#include "platform/animation/skeleton_graphic.h"
#include "platform/render/draw.h"
#include "platform/render/pixels.h"
#include "support/engine_test.h"
namespace doorstep {
using TmpLook = EngineTest;
TEST_F(TmpLook, Shot) {
  Make(R"(<Camera size="8" background="#B5DB8C"/>)");
  const char* rigs[]={"AtHouse","Model","Programmer","Teacher","Chief","Nurse","Landlord","RichMan"};
  const char* clips[]={"zou","pao_b","RZ","RZ_QS","sleep","kitchen","shower","computer_b","dance_1","yc_y","music","plant"};
  // Four columns and three rows: i = 5 stands at x = -3.3 + 2.2 = -1.1 and y = 5 - 2.8 = 2.2.
  for(int i=0;i<12;++i){ auto o=Make(fmt::format(R"(<SkeletonAnimation rig="Rigs/People/{}" animation="{}" flip="{}"/>)",rigs[i%8],clips[i],i%3==2)); o->SetPosition({-3.3f+i%4*2.2f,5.f-i/4*2.8f}); }
  Make(R"(<Canvas><SkeletonGraphic rig="Rigs/People/Landlady" animation="wave" unit="260" pos="0 -850"/></Canvas>)");
  Step(40);
  CaptureScreen().SavePng("/tmp/anim-engine.png");
}
}
