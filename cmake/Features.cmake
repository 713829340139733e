# The features and the features that each uses: a feature's sources include from the layers below the features, from
# its own folder, from the features that it names here and from what those use in turn, and from nothing else. An
# include of another feature is a file that is not found until its use is declared here, and no two features may use
# each other, however far round: the configure fails naming them. What to do instead is in docs/architecture.md.
#
# The dance is a feature like the others, in src/dance: the round reads the room through the view that the room
# answers (scene/RoomView.h), since the room's windows and the party's start it.

add_feature(activity USES friend function hud login mail mall player task vip)
add_feature(attainment)
add_feature(bag USES player)
add_feature(battlepass USES activity luckyclub task vip)
add_feature(chat USES friend hud login mall player vip)
add_feature(club USES bag chat friend hud login luckyclub mall pet player rank room settings task vip)
add_feature(dance FOLDER src/dance USES activity friend settings vip)
add_feature(family USES chat friend mall player room vip)
add_feature(fishing USES club mall room)
add_feature(friend USES mail player)
add_feature(function USES login)
add_feature(guide USES dance traincamp)
add_feature(hud USES bag function login)
add_feature(login USES player)
add_feature(luckyclub USES bag family friend hud login mall vip)
add_feature(mail)
add_feature(mall USES bag friend player vip)
add_feature(party USES chat dance friend mall pet player room task)
add_feature(pet USES friend hud luckyclub mall player room)
add_feature(player)
add_feature(rank)
add_feature(room USES bag chat dance friend hud login mall player settings)
add_feature(settings USES login)
add_feature(task)
add_feature(traincamp USES dance friend hud login luckyclub)
add_feature(vip USES function hud login player)
add_feature(yacht USES club dance hud)
