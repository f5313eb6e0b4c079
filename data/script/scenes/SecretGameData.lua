-- The runner minigame: its tuning and the level chunks its course is put together from.
-- Lengths are in layout units, times in ms, speeds in units per ms and accelerations in units
-- per ms squared; jump sizes are in hay-bale units of 200.
Tweakables = {
    AccelerationStart = 0.000004,
    AccelerationMax = 0.000011,
    SpeedStart = 0.8,
    SpeedMax = 2,
    LevelMax = 20,
    JumpHeightUnits = 1.5,
    DirtyJumpHeightUnits = 0.9,
    DoubleJumpHeightUnits = 2,
    JumpDistanceUnits = 3.5,
    DoubleJumpDistanceUnits = 4.5,
    ChunkRandomSearchRadiusDivider = 4,
    LevelupAfterXChunks = 10,
    VerticalGroundOffset = -120,
    HayBaleShadowHeight = 70,
}

-- A chunk is a picture of 11 rows, each as wide as the chunk in columns of 200 units, every row
-- padded with blanks to that width. Rows 1 to 10 hold what stands on the course, row 10 on the
-- floor line and each row above it 100 units higher; row 11 is the ground.
--   "=" grass   "_" mud   "~" water   "H" hay bale   "C" fruit   "T" truffle   " " nothing
levelChunks = {
    -- What scrolls under the title: one column of grass, so that every run
    -- starts the first tutorial from its second column, whenever the player taps.
    fillers = {
        [[
 
 
 
 
 
 
 
 
 
 
=
]],
    },
    -- The first chunks of every run, in order.
    tutorials = {
        [[
          
          
          
          
          
          
          
          
          
     H    
==========
]],
        [[
          
          
          
          
          
          
      C   
          
          
  H       
==========
]],
        [[
          
          
          
      C   
          
          
          
          
          
    H     
==========
]],
        [[
                    
                    
                    
                    
                  C 
                    
                    
                    
                    
    H               
======____==========
]],
        [[
                    
                    
                    
                    
                    
                  C 
                    
                    
                    
                    
====~~~~~~~~~=======
]],
        [[
          
          
          
          
          
          
          
          
          
          
====~~====
]],
    },
    -- The main course, from the easiest entry to the hardest; a list holds variants of
    -- one place.
    chunks = {
        [[
        
        
        
        
        
        
        
        
        
   H    
========
]],
        [[
        
        
        
        
        
   C    
        
        
        
   H    
========
]],
        [[
          
          
          
          
          
          
          
          
      CCC 
  H       
==========
]],
        {
            [[
          
          
          
          
          
          
          
 CC       
          
     H    
==========
]],
            [[
          
          
          
          
          
          
          
       CC 
          
    H     
==========
]],
        },
        [[
                    
                    
                    
                    
                    
                    
                    
                    
         CC         
  H             H   
========~~~~========
]],
        [[
          
          
          
          
          
          
   C      
  C C     
 C   C    
        H 
==========
]],
        {
            [[
            
            
            
            
            
            
            
      C     
            
   H     H  
============
]],
            [[
            
            
            
            
            
            
     C      
            
            
  H     H   
============
]],
        },
        [[
                
                
                
                
                
                
      C         
     C C        
                
            H   
====~~~~~~======
]],
        [[
          
          
          
          
          
   C      
  C C     
          
        C 
   H      
==========
]],
        [[
                    
                    
                    
                    
             C      
                    
                    
       C            
                 C  
  H          H      
======~~~~==========
]],
        {
            [[
          
          
          
          
       C  
          
          
          
          
  H    H  
==========
]],
            [[
           
           
           
           
           
  C    C   
           
           
           
  H    H   
===========
]],
        },
        [[
                    
                    
                    
                    
                    
              C     
                    
         C          
      C             
  H           H     
=====___~~~=========
]],
        [[
          
          
          
    T     
          
          
          
          
        CC
    H     
==========
]],
        {
            [[
            
            
            
            
            
  C    C    
 C C  C C   
            
            
  H    H    
============
]],
            [[
            
            
            
            
   C    C   
            
            
            
           C
   H    H   
============
]],
        },
        [[
                    
                    
                C   
                    
                    
                    
                    
                    
     CC             
                H   
====____==~~~~======
]],
        [[
          
    C     
   C C    
          
          
          
          
          
          
  H    H  
==========
]],
        {
            [[
                    
                    
                    
                    
                    
          C         
         C C        
                    
                    
   H             H  
========~~~~~~======
]],
            [[
                    
                    
                    
                    
                C   
                    
         C          
        C C         
                    
  H             H   
========~~~~~~======
]],
        },
        [[
                    
                    
                T   
                    
                    
                    
                    
                    
            C       
         H      H   
===_____~~~~========
]],
        [[
             
             
             
             
      C      
             
             
             
             
  H   H   H  
=============
]],
        [[
          
          
          
    C     
          
          
          
          
    H   C 
    H     
==========
]],
        {
            [[
                    
                    
                    
                    
                    
                    
                    
      CCC           
              H     
  H           H     
======~~~~~=========
]],
            [[
                    
                    
                    
                    
        C           
       C C          
                    
                    
               H    
  H            H    
======~~~~~=========
]],
        },
        [[
    C       
   C C      
            
            
            
            
            
            
            
  H   H   H 
============
]],
        [[
                    
                    
                    
                    
                    
      C             
                    
           C        
                    
      H         H   
====______~~~~======
]],
        {
            [[
            
            
   C        
            
        C   
            
            
            
   H        
   H    H   
============
]],
            [[
            
            
       C    
            
            
  C         
            
            
       H    
  H    H    
============
]],
        },
        [[
                    
        T           
                    
                    
                    
                    
   C                
  C         C       
                    
        H       H   
======~~~~~~~~======
]],
        [[
            
      C     
            
            
            
          C 
            
            
            
  H   H   H 
============
]],
        {
            [[
                    
                    
                    
                    
                    
                    
                    
                    
           CC    H  
  H    H         H  
=====_____~~~~~=====
]],
            [[
                     
                     
                     
                     
                     
                     
              C      
      C              
                  H  
  H      H        H  
======_____~~~~~=====
]],
        },
        [[
                 
                 
                 
                 
      C       C  
                 
                 
                 
                 
  H   H   H   H  
=================
]],
        [[
                    
  C                 
                    
                    
                    
                    
        C           
       C C          
  H            H    
  H            H    
========~~~~========
]],
        {
            [[
             
          T  
             
             
             
             
             
             
          H  
  H   H   H  
=============
]],
            [[
             
             
      C   C  
             
             
             
             
             
  H          
  H   H   H  
=============
]],
        },
        [[
                    
               C    
                    
                    
          C         
                    
                    
                    
                    
     H    H    H    
===______~~~~~======
]],
        [[
        C       
       C C      
                
                
  C             
                
                
                
                
  H   H   H   H 
================
]],
        {
            [[
                    
                    
                    
                    
                    
                    
        C           
       C            
  H   C     H       
  H         H   H   
======~~~~~~========
]],
            [[
                     
                     
             C       
                     
                     
          C          
                     
                     
      H              
  H   H      H   H   
=======~~~~~~========
]],
        },
        [[
                    
                    
                    
                C   
                    
        C           
                    
                    
           C        
        H       H   
====___===~~~~======
]],
        [[
        T       
                
                
     C     C    
                
                
                
                
                
  H  H  H  H  H 
================
]],
        {
            [[
                    
                    
                    
                    
                    
                    
         C          
                    
                H   
     H   H      H   
===_____==~~~~~=====
]],
            [[
                    
                 T  
                    
                    
                    
                    
            C       
                    
                    
    H   H        H  
===_____==~~~~~=====
]],
        },
        [[
             
      C      
             
             
             
             
             
             
  H       H  
  H   H   H  
=============
]],
        [[
                     
                     
                     
                     
         C           
                     
                     
                C    
                     
     H   H   H     H 
====____====~~~~=====
]],
        {
            [[
           T   
      C        
               
               
               
               
               
               
  H        H   
  H   H    H   
===============
]],
            [[
                
      C         
                
          C     
                
                
                
                
      H         
  H   H   H   H 
================
]],
        },
        [[
                    
                    
                    
       C            
                    
                    
                    
                    
                    
    H  H  H      H  
===______===~~~=====
]],
    },
    -- Lean interludes.
    poor = {
        [[
          
          
          
          
          
          
          
          
        C 
          
==========
]],
        [[
            
            
            
            
            
            
            
  C         
            
            
====____~~~~
]],
        [[
          
          
          
          
          
          
          
          
          
          
===~~~~===
]],
        [[
            
            
            
            
            
            
            
            
            
     H      
============
]],
        [[
            
            
            
            
            
            
          C 
            
            
            
===____~~~==
]],
        [[
        
        
        
        
        
        
        
        
      C 
  H     
========
]],
    },
    -- Generous interludes.
    rich = {
        [[
          
          
          
          
          
          
          
          
 CCCCCCCC 
          
==========
]],
        [[
          
          
          
          
     T    
    C C   
   C   C  
  C     C 
 C        
          
==========
]],
        [[
              
              
              
       T      
              
              
              
  CCCCCCCCCC  
              
              
====~~~~~~====
]],
        [[
            
            
            
            
            
   C    C   
  C C  C C  
            
           T
   H    H   
============
]],
        [[
    T     
   C C    
  C   C   
          
          
          
          
          
 C     CC 
          
==========
]],
        [[
        
        
        
        
        
        
        
 C C C C
C C C C 
        
========
]],
    },
}
