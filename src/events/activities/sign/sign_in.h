// What the developers' panel asks of the sign-in week.
#pragma once

namespace doorstep {

// Opens the week's panel on a window of the developers' own: seven days from that month and day
// of the server's year, so that each day's card can be seen as on any day of a week.
void OpenTestSignWindow(int month, int day);

}  // namespace doorstep
